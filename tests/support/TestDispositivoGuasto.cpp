/*
 * Tests that a DispositivoGuasto opened for writing takes bytes until its byte limit, writes only
 * part of a chunk when the limit falls inside it, and then returns -1 for every later write. They
 * also check that a QTextStream over the device reports WriteFailed.
 */
#include "tests/support/DispositivoGuasto.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace {

TEST(DispositivoGuasto, TakesBytesUpToItsLimitThenFailsEveryWrite) {
    struct Caso {
        qint64 limite;
        QList<qint64> esiti; // of writing "abcd" three times
        QByteArray scritti;
    };
    // With limit 6, the first write takes all four bytes, the second only the two left ("ab"), and
    // the third returns -1.
    const Caso casi[] = {
        {0, {-1, -1, -1}, ""},
        {4, {4, -1, -1}, "abcd"},
        {6, {4, 2, -1}, "abcdab"},
        {100, {4, 4, 4}, "abcdabcdabcd"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.limite);
        DispositivoGuasto dispositivo(c.limite);
        ASSERT_TRUE(dispositivo.open(QIODevice::WriteOnly));
        QList<qint64> esiti;
        for (int i = 0; i < 3; ++i) {
            esiti.append(dispositivo.write("abcd"));
        }
        EXPECT_EQ(esiti, c.esiti);
        EXPECT_EQ(dispositivo.scritti(), c.scritti);
        // The out-of-space message is expected exactly when the last write failed; with limit 100
        // it must not appear.
        EXPECT_EQ(dispositivo.errorString() == QStringLiteral("Spazio esaurito sul dispositivo"),
                  c.esiti.last() == -1);
    }
}

TEST(DispositivoGuasto, AStreamOverItReportsTheFailure) {
    DispositivoGuasto dispositivo(10);
    ASSERT_TRUE(dispositivo.open(QIODevice::WriteOnly));
    QTextStream flusso(&dispositivo);
    flusso << "una riga che non entra\r\n";
    flusso.flush();
    EXPECT_EQ(flusso.status(), QTextStream::WriteFailed);
    // Only the first 10 bytes of the line, the limit given above, reach the device.
    EXPECT_EQ(dispositivo.scritti(), "una riga c");
}

} // namespace
