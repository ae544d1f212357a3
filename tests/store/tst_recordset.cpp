/*
 * Exercises RecordSet on each configured test engine; each test starts from testdb::fresh, so no
 * rows carry over between engines or tests. A set is opened by table name, optionally filtered by
 * column equality, then moved through, edited or added to with setValue and closed by update or
 * cancelUpdate. The table is then reopened to prove what reached the store. The tests cover
 * apostrophes stored as plain text, where the set stands after deletes, a refused write that stays
 * in Adding, writes that join a caller's transaction, and numbers, dates and empty text coming
 * back unchanged.
 */
#include "store/recordset.h"
#include "testdatabase.h"

#include <QDate>
#include <QTest>

using namespace store;

class TestRecordSet : public QObject {
    Q_OBJECT
private slots:
    // The _data slots here add one row per engine through testdb::addEngineRows, so each body runs
    // once per engine and reads the engine name with QFETCH.
    void apostropheStoredAndFound_data() { testdb::addEngineRows(); }
    void apostropheStoredAndFound()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        RecordSet set = RecordSet::open(config, "ltcomp");
        // A fresh store has no ltcomp rows, so the set starts empty and addNew is what gives it a
        // current row.
        QVERIFY(set.isEmpty());
        set.addNew();
        set.setValue("cocomp", "TR");
        // The name holds two apostrophes: it must be stored and matched as literal text without
        // breaking the statement.
        set.setValue("conom1", "L'EXPRESS D'ABITIBI");
        set.setValue("cotaux", "1.35");
        set.update();

        // Reopening with a filter on the full name shows the value went in as data; a count of 1
        // also rules out a doubled write.
        RecordSet found = RecordSet::open(config, "ltcomp", {{"conom1", "L'EXPRESS D'ABITIBI"}});
        QCOMPARE(found.count(), 1);
        QCOMPARE(found.value("cocomp").toString(), QString("TR"));
        // The rate was given as the text 1.35 and must come back as the number 1.35.
        QCOMPARE(found.value("cotaux").toDouble(), 1.35);
        // A prefix of the name finds nothing, so the filter is an exact match rather than a
        // pattern.
        QVERIFY(RecordSet::open(config, "ltcomp", {{"conom1", "L'EXPRESS"}}).isEmpty());
    }

    void editDeleteAndNavigate_data() { testdb::addEngineRows(); }
    void editDeleteAndNavigate()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        // The seed holds ten rows with etpays C, and moveLast lands on SK, the row edited below.
        RecordSet set = RecordSet::open(config, "ltetat", {{"etpays", "C"}});
        QCOMPARE(set.count(), 10);
        set.moveLast();
        QCOMPARE(set.value("etcode").toString(), QString("SK"));

        set.edit();
        set.setValue("ettxfc", 0.192);
        QCOMPARE(set.value("ettxfc").toDouble(), 0.192);
        // cancelUpdate drops the pending 0.192, so the row shows its stored ettxfc again, which
        // the seed leaves null.
        set.cancelUpdate();
        QVERIFY(set.value("ettxfc").isNull());
        set.edit();
        set.setValue("ettxfc", 0.15);
        set.update();
        // A separate set reads the store, so the 0.15 seen there was written by update and is not
        // only in the first set's buffer.
        QCOMPARE(RecordSet::open(config, "ltetat", {{"etcode", "SK"}}).value("ettxfc").toDouble(), 0.15);

        // Deleting the last row moves to the new last; the only row leaves nothing.
        set.deleteCurrent();
        // The count drops from 10 to 9 and the current row becomes QC, the new last row.
        QCOMPARE(set.count(), 9);
        QCOMPARE(set.value("etcode").toString(), QString("QC"));
        // With a single-row set, deleting that row leaves no current row rather than a position
        // past the end.
        RecordSet one = RecordSet::open(config, "ltetat", {{"etcode", "AB"}});
        one.deleteCurrent();
        QVERIFY(one.isEmpty());
        QVERIFY(!one.hasCurrent());
        // Reopening with the same filter proves the delete reached the store, not only the set.
        QVERIFY(RecordSet::open(config, "ltetat", {{"etcode", "AB"}}).isEmpty());
    }

    void refusedWriteStaysInEdit_data() { testdb::addEngineRows(); }
    void refusedWriteStaysInEdit()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        RecordSet set = RecordSet::open(config, "ltetat");
        set.addNew();
        // QC already exists in the seed and etcode refuses duplicates, so update must throw.
        set.setValue("etcode", "QC");
        try {
            set.update();
            QFAIL("a duplicate code was written");
        } catch (const DbError& e) {
            // The DbError carries both a number and a description for the caller to show.
            QVERIFY(!e.number().isEmpty());
            QVERIFY(!e.description().isEmpty());
        }
        // After the refusal the set stays in Adding with the typed code, so the caller can correct
        // it and call update again.
        QCOMPARE(set.editMode(), RecordSet::EditMode::Adding);
        QCOMPARE(set.value("etcode").toString(), QString("QC"));
    }

    // Writes on the caller's connection belong to its transaction: nothing
    // stays when it rolls back, both rows when it commits.
    void writesJoinTheCallersTransaction_data() { testdb::addEngineRows(); }
    void writesJoinTheCallersTransaction()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        // Each call opens its own Connection and TransactionGuard; the guard ends with the lambda,
        // so without commit both writes roll back.
        auto write = [&](bool commit) {
            Connection connection(config);
            TransactionGuard transaction(connection);
            RecordSet set = RecordSet::open(config, "ltetat", {{"etcode", "QC"}});
            set.edit();
            set.setValue("ettxfc", 0.2);
            // update and deleteCurrent take the caller's connection, which puts the writes inside
            // its transaction even though the sets were opened from the config.
            set.update(connection);
            RecordSet other = RecordSet::open(config, "ltetat", {{"etcode", "ON"}});
            other.deleteCurrent(connection);
            if (commit)
                transaction.commit();
        };
        write(false);
        // After the rolled-back call QC's rate is still null and ON still exists.
        QVERIFY(RecordSet::open(config, "ltetat", {{"etcode", "QC"}}).value("ettxfc").isNull());
        QCOMPARE(RecordSet::open(config, "ltetat", {{"etcode", "ON"}}).count(), 1);
        write(true);
        // After the committed call both writes are there: the rate is 0.2 and ON is gone.
        QCOMPARE(RecordSet::open(config, "ltetat", {{"etcode", "QC"}}).value("ettxfc").toDouble(), 0.2);
        QVERIFY(RecordSet::open(config, "ltetat", {{"etcode", "ON"}}).isEmpty());
    }

    void typesComeBackTheSame_data() { testdb::addEngineRows(); }
    void typesComeBackTheSame()
    {
        QFETCH(QString, engine);
        const DbConfig config = testdb::fresh(engine);
        RecordSet set = RecordSet::open(config, "ltfuen");
        set.addNew();
        set.setValue("encomp", "TR");
        // ennume is given as an int, endate as a QDate and enquan as a double; each must come back
        // as the same value on every engine.
        set.setValue("ennume", 12);
        set.setValue("endate", QDate(2026, 3, 31));
        set.setValue("enquan", 123.45);
        // Empty text for enmont is stored as null, not as an empty string.
        set.setValue("enmont", "");
        set.update();
        // Filtering on the QDate itself finds the row, so dates compare as dates and not as text
        // in some format.
        RecordSet read = RecordSet::open(config, "ltfuen", {{"endate", QDate(2026, 3, 31)}});
        QCOMPARE(read.count(), 1);
        QCOMPARE(read.value("ennume").toLongLong(), 12LL);
        QCOMPARE(read.value("endate").toDate(), QDate(2026, 3, 31));
        QCOMPARE(read.value("enquan").toDouble(), 123.45);
        QVERIFY(read.value("enmont").isNull());
    }
};

QTEST_GUILESS_MAIN(TestRecordSet)
#include "tst_recordset.moc"
