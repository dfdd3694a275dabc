#pragma once

#include "person/person_record.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <variant>

// The options that name a person on the command line: the entry window's six boxes and a
// saved reading to take them from. The partner's are the same with "partner-" before them.
struct PersonOptions {
    QCommandLineOption first;
    QCommandLineOption middle;
    QCommandLineOption last;
    QCommandLineOption day;
    QCommandLineOption month;
    QCommandLineOption year;
    QCommandLineOption open;
};

PersonOptions personOptions(const QString& prefix = {}, const QString& whose = {});
QList<QCommandLineOption> allOf(const PersonOptions& options);

// The person the options give, as the entry window would take them (names cut and
// capitalised as typed unless pasted, list entries only as listed), or the entry window's
// message about them.
std::variant<PersonFields, QString> personFrom(const QCommandLineParser& parser,
                                               const PersonOptions& options, bool pasted);
