/*
 * Redirects per-user settings, in both native and INI format, to the temporary folder and installs
 * the fakes as the platform services until the destructor clears them.
 */
#include "support/test_environment.h"

#include <QSettings>

TestEnvironment::TestEnvironment()
{
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settingsDir.path());
    platform::services() = {&messages, &files, &clock, &launcher, &printer, &online, &webSearch};
}

TestEnvironment::~TestEnvironment()
{
    platform::services() = {};
}
