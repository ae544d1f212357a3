#include "reference/screens/frmequipt.h"
#include "reference/screens/frmltetat.h"
#include "screendriver.h"
#include "testapp.h"

#include <QTabWidget>
#include <QTest>

// What keeps a clerk's work on the record screens: writes that do not
// overwrite another workstation's, the page of the focus and the text of a
// refused code.
class TestEditSafety : public QObject {
    Q_OBJECT

    static QString stateName(const TestApp& app, const QString& code)
    {
        return testdb::scalar(app.context.database, "SELECT etnome FROM ltetat WHERE etcode = ?", {code}).toString();
    }

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }

    void conflicts_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("elsewhere"); // done by the other workstation on Quebec
        QTest::addColumn<QString>("button");    // then pressed here
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored"); // Quebec's name afterwards, empty when gone
        const QString changed = QString::fromUtf8(
            "Un autre poste a modifié cet enregistrement depuis que vous l'avez lu. Rien n'a été enregistré et "
            "votre saisie est conservée : Annuler montre l'enregistrement tel qu'il est maintenant, Confirmer de "
            "nouveau le remplace par votre saisie.");
        for (const QString& engine : testdb::engines()) {
            const QByteArray e = engine.toUtf8();
            QTest::addRow("%s changed", e.constData()) << engine << "F"
                                                       << "UPDATE ltetat SET etnome = 'AUTRE' WHERE etcode = 'QC'"
                                                       << "cmdConfirmer" << changed << "AUTRE";
            QTest::addRow("%s deleted", e.constData())
                << engine << "E"
                << "DELETE FROM ltetat WHERE etcode = 'QC'"
                << "cmdConfirmer"
                << "Another workstation deleted this record since you read it. Nothing was saved and what you typed "
                   "is kept."
                << "";
            QTest::addRow("%s changed, then Effacer", e.constData())
                << engine << "F"
                << "UPDATE ltetat SET etnome = 'AUTRE' WHERE etcode = 'QC'"
                << "cmdEffacer"
                << QString::fromUtf8("Un autre poste a modifié cet enregistrement depuis que vous l'avez lu. Il n'a "
                                     "pas été effacé; il est montré tel qu'il est maintenant.")
                << "AUTRE";
        }
    }
    // Two workstations on one state: a write over a row changed or deleted on
    // the other one since it was read stores nothing, says so plainly and
    // keeps the screen where it was with what was typed.
    void conflicts()
    {
        QFETCH(QString, engine);
        QFETCH(QString, language);
        QFETCH(QString, elsewhere);
        QFETCH(QString, button);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        TestApp app(engine, language);
        frmltetat screen(app.context);
        drive::show(&screen);
        drive::query(&screen, "txtetcode", "QC");
        const bool saving = button == "cmdConfirmer";
        if (saving) {
            drive::click(&screen, "cmdModifier");
            drive::type(&screen, "txtetnome", "MIEN");
        }
        testdb::exec(app.context.database, elsewhere); // the other workstation's own connection

        drive::click(&screen, button);
        QCOMPARE(app.desktop.texts(), QStringList{message});
        QCOMPARE(stateName(app, "QC"), stored);
        QCOMPARE(drive::state(&screen), saving ? drive::kEditing : drive::kBrowsing);
        QCOMPARE(drive::field(&screen, "txtetnome")->text(), saving ? QString("MIEN") : stored);
        if (!saving || stored.isEmpty())
            return;
        // Annuler shows the row as it now stands; a second Confirmer would
        // replace it knowingly.
        drive::click(&screen, "cmdAnnuler");
        QCOMPARE(drive::field(&screen, "txtetnome")->text(), stored);
        drive::click(&screen, "cmdModifier");
        drive::type(&screen, "txtetnome", "MIEN");
        drive::click(&screen, "cmdConfirmer");
        QCOMPARE(stateName(app, "QC"), QString("MIEN"));
    }

    void duplicateCode_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("description");
        for (const QString& engine : testdb::engines()) {
            const QByteArray e = engine.toUtf8();
            QTest::addRow("%s F", e.constData()) << engine << "F" << QString::fromUtf8("Le code QC existe déjà.");
            QTest::addRow("%s E", e.constData()) << engine << "E"
                                                 << "The code QC already exists.";
        }
    }
    // Changing a code to one already stored keeps the error box and its
    // number, and says which code.
    void duplicateCode()
    {
        QFETCH(QString, engine);
        QFETCH(QString, language);
        QFETCH(QString, description);
        TestApp app(engine, language);
        frmltetat screen(app.context);
        drive::show(&screen);
        drive::query(&screen, "txtetcode", "ON");
        drive::click(&screen, "cmdModifier");
        drive::type(&screen, "txtetcode", "QC");
        drive::click(&screen, "cmdConfirmer");
        QCOMPARE(app.desktop.boxes.size(), 1);
        const QString text = app.desktop.boxes[0].text;
        QVERIFY2(text.startsWith("Confirmer erreur #: ") && text.endsWith("  " + description), qPrintable(text));
        QVERIFY2(text.mid(20, 1).at(0).isDigit(), qPrintable(text)); // the engine's number stays
        QCOMPARE(drive::state(&screen), drive::kEditing);
        QCOMPARE(stateName(app, "ON"), QString("ONTARIO"));
    }

    void ajoutFromEachPage_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 0; page < 3; ++page)
            QTest::addRow("page %d", page) << page;
    }
    // Ajout shows the page of the field that gets the focus, so that what is
    // typed lands where it is seen.
    void ajoutFromEachPage()
    {
        QFETCH(int, page);
        TestApp app;
        testdb::exec(app.context.database, "INSERT INTO ltcomp (cocomp, conom1) VALUES ('TR', 'TRANSPORT')");
        frmequipt screen(app.context);
        drive::show(&screen);
        auto* tabs = screen.findChild<QTabWidget*>("SSTab1");
        tabs->setCurrentIndex(page);
        drive::click(&screen, "cmdAjouter");
        QLineEdit* code = drive::field(&screen, "txteqcode");
        QCOMPARE(drive::focus(), code);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(code->isVisible());
        QTest::keyClicks(drive::focus(), "t1");
        QTest::keyClick(drive::focus(), Qt::Key_Tab);
        QTest::keyClicks(drive::focus(), "tr");
        QCOMPARE(code->text(), QString("T1"));
        QCOMPARE(drive::field(&screen, "txteqcomp")->text(), QString("TR"));
    }
};

QTEST_MAIN(TestEditSafety)
#include "tst_editsafety.moc"
