#pragma once

#include "reading_windows/frm_main.h"
#include "reading_windows/frm_numerology.h"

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
