/*
 * Checks the banner widget built from a test context: its pictures exist and scale down to a
 * narrow width, each widget draws its own rotation from the fake desktop's random queue, a click
 * starts the configured browser on the shown picture's link, and a missing picture or browser ends
 * in a beep.
 */
#include "app/banner.h"
#include "testapp.h"

#include <QFileInfo>
#include <QTest>

class TestBanner : public QObject {
    Q_OBJECT
private slots:
    void picturesShipBesideTheProgram()
    {
        TestApp app;
        for (const BannerPicture& b : app.context.state.Bannieres)
            QVERIFY2(QFileInfo::exists(b.image), qPrintable(b.image));
        Banner banner(app.context);
        QVERIFY(!banner.pixmap().isNull());
        // On a screen narrower than the picture, the whole picture shows, smaller.
        banner.show();
        // The resize comes after show, so the widget scales to its shown width; keeping more than
        // 150 of the 200 pixels shows the picture shrunk to fit, still filling most of the width.
        banner.resize(200, banner.height());
        QVERIFY(banner.pixmap().width() <= 200);
        QVERIFY(banner.pixmap().width() > 150);
    }

    void rotationIsPerScreen()
    {
        TestApp app;
        Banner first(app.context);
        Banner second(app.context);
        QCOMPARE(first.entree(), 1);
        QCOMPARE(second.entree(), 1);
        // r = 0.76 gives entry 4, r = 0.0 entry 1, r = 0.25 entry 2, r = 0.999 entry 4.
        app.desktop.randoms << 0.76 << 0.0 << 0.25 << 0.999;
        // Each changer takes the next number from the one shared queue, whichever banner calls it;
        // second's draw of 0.0 leaves it on entry 1, so a change may keep the same entry.
        first.changer();
        QCOMPARE(first.entree(), 4);
        QCOMPARE(second.entree(), 1);
        second.changer();
        QCOMPARE(second.entree(), 1);
        first.changer();
        QCOMPARE(first.entree(), 2);
        second.changer();
        QCOMPARE(second.entree(), 4);
    }

    void clickStartsBrowserWithLink()
    {
        TestApp app;
        app.context.settings.browserCommand = "/usr/bin/firefox --new-window";
        Banner banner(app.context);
        // Entries count from 1, so entry 3 shows Bannieres[2]; the command's first word becomes
        // the program, and the link follows the command's own arguments.
        banner.afficher(3);
        QTest::mouseClick(&banner, Qt::LeftButton);
        QCOMPARE(app.desktop.started.size(), 1);
        QCOMPARE(app.desktop.started[0].program, QString("/usr/bin/firefox"));
        QCOMPARE(app.desktop.started[0].arguments, (QStringList{"--new-window", app.context.state.Bannieres[2].lien}));
    }

    void missingBrowserOrPictureDoesNotCrash()
    {
        TestApp app;
        // With programsStart off, startProgram reports failure and the click turns that into a
        // beep; clearing the command below makes a second click beep the same way.
        app.desktop.programsStart = false;
        app.context.state.Bannieres[0].image = "/nonexistent.bmp";
        Banner banner(app.context);
        QCOMPARE(banner.text(), QString("TORVA-TAXES"));
        QTest::mouseClick(&banner, Qt::LeftButton);
        QCOMPARE(app.desktop.beeps, 1);
        app.context.settings.browserCommand.clear();
        QTest::mouseClick(&banner, Qt::LeftButton);
        QCOMPARE(app.desktop.beeps, 2);
    }
};

QTEST_MAIN(TestBanner)
#include "tst_banner.moc"
