/*
 * Tests the field encoding in both directions and the code page under it. Each row of
 * encodesByteByByte is checked on two paths: EncodeField on the text followed by toAnsi, and
 * toAnsi on the text followed by encodeFieldBytes. Both paths must give the same bytes.
 * decodeUndoesEncode requires DecodeField to give back exactly the text that EncodeField took. The
 * toAnsi and fromAnsi helpers are also checked on their own, across all 256 byte values.
 */
#include "common/field_encoding.h"

#include <QTest>

class TestFieldEncoding : public QObject {
    Q_OBJECT
private slots:
    void encodesByteByByte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("ansi");
        QTest::newRow("small letters") << "abc" << QByteArray("\xB6\xB7\xB8");
        QTest::newRow("capitals A and Z") << "AZ" << QByteArray("\x96\xAF");
        QTest::newRow("digits") << "09" << QByteArray("\x85\x8E");
        QTest::newRow("blank becomes u") << " " << QByteArray("u");
        QTest::newRow("code 170 is the last kept") << QString(QChar(170)) << QByteArray("\xFF");
        QTest::newRow("sharp s dropped") << "Straße" << QByteArray("\xA8\xC9\xC7\xB6\xBA");
        QTest::newRow("e acute dropped") << "José" << QByteArray("\x9F\xC4\xC8");
        QTest::newRow("outside the code page dropped") << "\u03B1B" << QByteArray("\x97");
        QTest::newRow("empty") << "" << QByteArray();
    }
    void encodesByteByByte()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, ansi);
        QCOMPARE(toAnsi(EncodeField(text)), ansi);
        // Encoding after the code page conversion must match encoding first, so the two entry
        // points can stand in for each other.
        QCOMPARE(encodeFieldBytes(toAnsi(text)), ansi);
    }

    // '8', ':' and 'H' land on bytes the code page leaves undefined; they must survive.
    void decodeUndoesEncode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("name") << "JOHN SMITH";
        QTest::newRow("undefined bytes") << "8,:;H";
        QTest::newRow("date") << "12/28/1988";
        QTest::newRow("punctuation") << "O'NEIL-SMYTHE (JR.)";
    }
    void decodeUndoesEncode()
    {
        QFETCH(QString, text);
        QCOMPARE(DecodeField(EncodeField(text)), text);
    }

    void decodeDropsCodesBelow85()
    {
        QCOMPARE(DecodeField(u"A\u2013"), QStringLiteral("A")); // en dash is byte 0x96
        QCOMPARE(decodeFieldBytes("\x54\x55\x56"), QByteArray("\x00\x01", 2));
    }

    void codePageRoundTripsEveryByte()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        // Every byte value must survive fromAnsi followed by toAnsi, including the bytes the code
        // page leaves undefined.
        QCOMPARE(toAnsi(fromAnsi(all)), all);
        QCOMPARE(fromAnsi("\x80"), QString(QChar(0x20AC)));
        QCOMPARE(toAnsi(u"\u20AC\u2019"), QByteArray("\x80\x92"));
    }
};

QTEST_APPLESS_MAIN(TestFieldEncoding)
#include "tst_field_encoding.moc"
