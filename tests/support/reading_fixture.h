#pragma once

#include "reading_windows/frm_main.h"
#include "reading_windows/frm_numerology.h"
#include "support/gui_helpers.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// JOHN SMITH, with the given middle name, born 29 November 1999, accepted with Next:
// the reading window as a user reaches it.
inline frmNumerology* openReadingsForJohn(const QString& middleName = {})
{
    frmMain* entry = frmMain::instance();
    entry->show();
    entry->txtFirstName->setText("JOHN");
    entry->txtMiddleName->setText(middleName);
    entry->txtLastName->setText("SMITH");
    entry->cboDate->setCurrentIndex(28);
    entry->cboMonth->setCurrentIndex(10);
    entry->cboYear->setCurrentIndex(99);
    QTest::mouseClick(entry->cmdNext, Qt::LeftButton);
    return frmNumerology::loaded();
}

// Opens a window from John's reading window's File menu, the item with the caption given,
// and runs the steps on it; the window is closed afterwards.
template <class Window>
void onFileMenuWindow(const char* item, const QString& caption,
                      const std::function<void(Window*)>& steps)
{
    frmNumerology* readings = openReadingsForJohn();
    QVERIFY(readings);
    auto* action = readings->findChild<QAction*>(item);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    bool ran = false;
    whenModal([&](QWidget* modal) {
        if (auto* window = qobject_cast<Window*>(modal))
            steps(window);
        ran = true;
        modal->close();
    });
    action->trigger();
    QVERIFY(ran);
}
