#include "numerology/numbers.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Every paragraph any reading can ask for is there, written out, and said only once.
class TestReadingTexts : public QObject {
    Q_OBJECT
private slots:
    void everyParagraphIsPresentAndDistinct()
    {
        QSet<QString> seen;
        int count = 0;
        for (const NumberEntry& number : numberEntries()) {
            for (const TextKey& key : number.texts()) {
                const QString text = paragraph(key);
                const QString where =
                    QStringList{key.group, key.number, key.part, key.value}.join('/');
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable("missing: " + where));
                const qsizetype words =
                    text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size();
                // The Maturity reading's added sentences are sentences, not paragraphs.
                const bool sentence = QStringList{"many", "few", "closing"}.contains(key.part);
                QVERIFY2(words >= (sentence ? 12 : 40),
                         qPrintable("too short to be a reading: " + where));
                QVERIFY2(!text.contains('\n') && !text.contains('\r'), qPrintable(where));
                QVERIFY2(!seen.contains(text), qPrintable("said twice: " + where));
                seen.insert(text);
                ++count;
            }
        }
        QVERIFY(count >= 11 + 31 + 22 + 11 + 11 + 51 + 33 + 16 + 36 + 30 + 11 + 5);
    }
};

QTEST_APPLESS_MAIN(TestReadingTexts)
#include "tst_reading_texts.moc"
