#pragma once

#include "platform/services.h"

#include <QList>
#include <QStringList>

// Doubles for the desktop seams: they answer as told and remember what was asked.

struct ShownMessage {
    enum Kind { Information, Critical, Question } kind;
    QString text;
    bool operator==(const ShownMessage&) const = default;
};

class FakeMessageBox : public platform::MessageBox {
public:
    void information(const QString& text) override
    {
        shown.append({ShownMessage::Information, text});
    }
    void critical(const QString& text) override { shown.append({ShownMessage::Critical, text}); }
    bool question(const QString& text) override
    {
        shown.append({ShownMessage::Question, text});
        return answers.isEmpty() ? false : answers.takeFirst();
    }

    QList<ShownMessage> shown;
    QList<bool> answers; // queued answers to questions: true for Yes
};

class FakeClock : public platform::Clock {
public:
    QDate today() const override { return date; }
    QDate date{2026, 12, 12};
};

class FakeLauncher : public platform::Launcher {
public:
    bool open(const QUrl& url) override
    {
        opened.append(url);
        return opens;
    }
    QList<QUrl> opened;
    bool opens = true; // false: as if no browser were set up
};

class FakeFileDialog : public platform::FileDialog {
public:
    QString openFileName(const platform::FileDialogOptions& options) override
    {
        return answer(options);
    }
    QString saveFileName(const platform::FileDialogOptions& options) override
    {
        return answer(options);
    }

    QStringList nextFiles; // an empty entry, or none left, is a cancel
    QList<platform::FileDialogOptions> asked;

private:
    QString answer(const platform::FileDialogOptions& options)
    {
        asked.append(options);
        return nextFiles.isEmpty() ? QString() : nextFiles.takeFirst();
    }
};

// Prints to a PDF file instead of a printer; no path means "no printer installed".
class FakePrinter : public platform::Printer {
public:
    bool print(const QTextDocument& document) override;
    bool print(const platform::PagePainter& pages) override;
    QString pdfPath;
    int printed = 0;
};

class FakeOnlineCheck : public platform::OnlineCheck {
public:
    bool isOnline() override { return online; }
    bool online = true;
};

class FakeWebSearch : public platform::WebSearch {
public:
    void search(const QString& text, const QString& homePage) override
    {
        searches.append({text, homePage});
    }
    QList<QStringList> searches;
};
