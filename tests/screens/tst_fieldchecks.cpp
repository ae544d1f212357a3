#include "screens/fieldchecks.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

// A screen of three fields and two buttons; Annuler asks for no validation.
struct Screen {
    QWidget window;
    QLineEdit* a = new QLineEdit(&window);
    QLineEdit* b = new QLineEdit(&window);
    QLineEdit* c = new QLineEdit(&window);
    QPushButton* ok = new QPushButton(QStringLiteral("&Confirmer"), &window);
    QPushButton* annuler = new QPushButton(QStringLiteral("A&nnuler"), &window);
    FieldChecks* checks = new FieldChecks(&window);
    int okClicks = 0;
    int annulerClicks = 0;

    Screen()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(c),
                           static_cast<QWidget*>(ok), static_cast<QWidget*>(annuler)})
            layout->addWidget(w);
        checks->onClick(ok, [this] { ++okClicks; });
        checks->onClick(annuler, [this] { ++annulerClicks; });
        checks->setCausesValidation(annuler, false);
    }
    void show()
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        a->setFocus();
        QCOMPARE(QApplication::focusWidget(), a);
    }
};

// What a message box does to the focus: takes it to its own window, then
// gives it back when it closes.
void focusExcursion(QWidget* back)
{
    QLineEdit box;
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    QCOMPARE(QApplication::focusWidget(), &box);
    box.hide();
    back->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(back->window()));
}

} // namespace

class TestFieldChecks : public QObject {
    Q_OBJECT
private slots:
    // A refused value keeps the focus, with its text selected, whatever moves it.
    void refusalKeepsFocus_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("tab") << "tab";
        QTest::newRow("click on a field") << "field";
        QTest::newRow("click on a button") << "button";
        QTest::newRow("access key") << "key";
        QTest::newRow("program click") << "click";
        QTest::newRow("setFocus") << "setFocus";
    }
    void refusalKeepsFocus()
    {
        QFETCH(QString, how);
        Screen s;
        int runs = 0;
        s.checks->onValidate(s.a, [&] {
            ++runs;
            return s.a->text() == QLatin1String("OK");
        });
        s.show();
        QTest::keyClicks(s.a, "bad");
        if (how == "tab")
            QTest::keyClick(s.a, Qt::Key_Tab);
        else if (how == "field")
            QTest::mouseClick(s.c, Qt::LeftButton);
        else if (how == "button")
            QTest::mouseClick(s.ok, Qt::LeftButton);
        else if (how == "key")
            QTest::keyClick(&s.window, Qt::Key_C, Qt::AltModifier);
        else if (how == "click")
            s.ok->click();
        else
            s.b->setFocus();
        QTest::qWait(150); // an access key clicks after its animation
        QCOMPARE(runs, 1);
        QCOMPARE(QApplication::focusWidget(), s.a);
        QCOMPARE(s.a->selectedText(), QString("bad"));
        QCOMPARE(s.okClicks, 0);

        // Once the value passes, the same move goes through, and the button's
        // next click is not eaten.
        s.a->setText("OK");
        QTest::mouseClick(s.ok, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), s.ok);
        QCOMPARE(s.okClicks, 1);
        QCOMPARE(runs, 2);
    }

    void passingCheckLetsTheClickHappenOnce()
    {
        Screen s;
        int runs = 0;
        s.checks->onValidate(s.a, [&] { return ++runs > 0; });
        s.show();
        QTest::mouseClick(s.ok, Qt::LeftButton);
        QCOMPARE(runs, 1);
        QCOMPARE(s.okClicks, 1);
        QTest::mouseClick(s.ok, Qt::LeftButton); // from the button itself: nothing to check
        QCOMPARE(runs, 1);
        QCOMPARE(s.okClicks, 2);
    }

    // A control that asks for no validation is reached without the refusing
    // check; the after-the-fact check still runs.
    void controlWithoutValidation()
    {
        Screen s;
        int validations = 0;
        int lost = 0;
        s.checks->onValidate(s.a, [&] { return ++validations < 0; });
        s.checks->onLostFocus(s.a, [&] { return ++lost > 0; });
        s.show();
        QTest::mouseClick(s.annuler, Qt::LeftButton);
        QCOMPARE(s.annulerClicks, 1);
        QCOMPARE(validations, 0);
        QCOMPARE(lost, 1);
        QCOMPARE(QApplication::focusWidget(), s.annuler);
    }

    // The after-the-fact check runs once the focus has gone; one that stops the
    // user drops the click that moved the focus.
    void lostFocusCheck_data()
    {
        QTest::addColumn<bool>("passes");
        QTest::addColumn<bool>("putBack");
        QTest::addColumn<int>("clicks");
        QTest::newRow("passes") << true << false << 1;
        QTest::newRow("message, focus moves on") << false << false << 0;
        QTest::newRow("message, focus put back") << false << true << 0;
    }
    void lostFocusCheck()
    {
        QFETCH(bool, passes);
        QFETCH(bool, putBack);
        QFETCH(int, clicks);
        Screen s;
        QWidget* focusDuringCheck = nullptr;
        s.checks->onLostFocus(s.a, [&] {
            focusDuringCheck = QApplication::focusWidget();
            if (!passes)
                s.a->clear();
            if (putBack)
                s.a->setFocus();
            return passes;
        });
        s.show();
        s.a->setText("XX");
        QTest::mouseClick(s.ok, Qt::LeftButton);
        QCOMPARE(focusDuringCheck, s.ok);
        QCOMPARE(s.okClicks, clicks);
        QCOMPARE(QApplication::focusWidget(), putBack ? static_cast<QWidget*>(s.a) : s.ok);
        QCOMPARE(s.a->text(), passes ? QString("XX") : QString());
    }

    // Two fields that each send the focus back to themselves must not bounce it
    // between them forever: the move a check makes is no move to check.
    void checksDoNotPingPong()
    {
        Screen s;
        int runsA = 0;
        int runsB = 0;
        s.checks->onLostFocus(s.a, [&] {
            ++runsA;
            s.a->setFocus();
            return false;
        });
        s.checks->onLostFocus(s.b, [&] {
            ++runsB;
            s.b->setFocus();
            return false;
        });
        s.show();
        QTest::keyClick(s.a, Qt::Key_Tab);
        QCOMPARE(runsA, 1);
        QCOMPARE(runsB, 0);
        QCOMPARE(QApplication::focusWidget(), s.a);
    }

    // A message box takes the focus to its own window and gives it back: that
    // sets off neither the check nor the entry action again.
    void messageBoxDoesNotRetrigger()
    {
        Screen s;
        int validations = 0;
        int lost = 0;
        int entries = 0;
        s.checks->onValidate(s.a, [&] {
            ++validations;
            focusExcursion(s.ok);
            return s.a->text() == QLatin1String("OK");
        });
        s.checks->onLostFocus(s.b, [&] {
            ++lost;
            focusExcursion(s.c);
            return true;
        });
        s.checks->onEnter(s.a, [&] { ++entries; });
        s.show();
        entries = 0;
        QTest::mouseClick(s.ok, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(validations, 1);
        QCOMPARE(entries, 0);
        QCOMPARE(QApplication::focusWidget(), s.a);
        QCOMPARE(s.okClicks, 0);

        s.a->setText("OK");
        QTest::mouseClick(s.b, Qt::LeftButton);
        QCOMPARE(validations, 2);
        QTest::mouseClick(s.c, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(lost, 1);
        QCOMPARE(QApplication::focusWidget(), s.c);
        QCOMPARE(validations, 2);
    }

    // Leaving the screen for another window is no move; coming back on another
    // control checks the field that was left.
    void otherWindowInBetween()
    {
        Screen s;
        int runs = 0;
        s.checks->onValidate(s.a, [&] {
            ++runs;
            return false;
        });
        s.show();
        focusExcursion(s.a);
        QCOMPARE(runs, 0);
        QCOMPARE(QApplication::focusWidget(), s.a);

        QLineEdit other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(runs, 0);
        s.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        QTest::mouseClick(s.ok, Qt::LeftButton);
        QCOMPARE(runs, 1);
        QCOMPARE(s.okClicks, 0);
        QCOMPARE(QApplication::focusWidget(), s.a);
    }

    // The box that tells a refusal may give the focus back to another control
    // than the refused field (a window remembering its last child does): the
    // refusal is not told again, and the refused field keeps the focus.
    void focusBackElsewhereAfterRefusal()
    {
        Screen s;
        int runs = 0;
        s.checks->onValidate(s.a, [&] {
            ++runs;
            return false;
        });
        s.show();
        QTest::keyClick(s.a, Qt::Key_Tab);
        QCOMPARE(runs, 1);
        QLineEdit box;
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        s.c->setFocus(); // the inactive window now remembers c
        box.hide();
        s.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        QApplication::processEvents();
        QCOMPARE(runs, 1);
        QCOMPARE(QApplication::focusWidget(), s.a);
        // The clerk leaving it again is told again.
        QTest::keyClick(s.a, Qt::Key_Tab);
        QCOMPARE(runs, 2);
    }

    // Entry actions: on entering from another control, including the field an
    // entry action sends the user to; not on a refused move.
    void entryActions()
    {
        Screen s;
        QStringList entered;
        s.checks->onEnter(s.b, [&] {
            entered << "b";
            if (s.a->text().isEmpty())
                s.a->setFocus(); // "fill this one first"
        });
        s.checks->onEnter(s.a, [&] { entered << "a"; });
        s.checks->onEnter(s.a, [&] { entered << "a again"; }); // actions add up
        s.checks->onValidate(s.c, [&] { return !s.c->text().isEmpty(); });
        s.show();
        QCOMPARE(entered, (QStringList{"a", "a again"})); // the screen's first focus
        entered.clear();
        QTest::keyClick(s.a, Qt::Key_Tab);
        QCOMPARE(entered, (QStringList{"b", "a", "a again"}));
        QCOMPARE(QApplication::focusWidget(), s.a);

        entered.clear();
        s.c->setFocus();
        QTest::mouseClick(s.a, Qt::LeftButton); // c refuses
        QCOMPARE(QApplication::focusWidget(), s.c);
        QCOMPARE(entered, QStringList());
    }

    // A click that does not move the focus first (a program's click(), an
    // access key) leaves the field as the mouse does: its checks run once and
    // it is not entered anew, so an entry action that fills in a value does
    // not overwrite what was typed.
    void clickWithoutFocusMoveLeavesTheField_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("program click") << "click";
        QTest::newRow("access key") << "key";
    }
    void clickWithoutFocusMoveLeavesTheField()
    {
        QFETCH(QString, how);
        Screen s;
        int entries = 0;
        int lost = 0;
        QString seen;
        s.checks->onEnter(s.a, [&] {
            ++entries;
            s.a->setText("DEFAULT");
        });
        s.checks->onLostFocus(s.a, [&] {
            ++lost;
            return true;
        });
        s.checks->onClick(s.ok, [&] { seen = s.a->text(); });
        s.show();
        QCOMPARE(entries, 1);
        s.a->selectAll();
        QTest::keyClicks(s.a, "TYPED");
        if (how == "mouse")
            QTest::mouseClick(s.ok, Qt::LeftButton);
        else if (how == "click")
            s.ok->click();
        else
            QTest::keyClick(&s.window, Qt::Key_C, Qt::AltModifier);
        QTest::qWait(150); // an access key clicks after its animation
        QCOMPARE(seen, QString("TYPED"));
        QCOMPARE(s.a->text(), QString("TYPED"));
        QCOMPARE(entries, 1);
        QCOMPARE(lost, 1);
        QCOMPARE(QApplication::focusWidget(), s.ok);
    }

    // A disabled field (its frame switched off meanwhile) is not checked.
    void disabledFieldIsNotChecked()
    {
        Screen s;
        int runs = 0;
        s.checks->onValidate(s.a, [&] { return ++runs < 0; });
        s.show();
        s.a->setEnabled(false);
        QTest::mouseClick(s.ok, Qt::LeftButton);
        QCOMPARE(runs, 0);
        QCOMPARE(s.okClicks, 1);
    }
};

QTEST_MAIN(TestFieldChecks)
#include "tst_fieldchecks.moc"
