// The equipment, drivers and suppliers screens as the menu opens them.
#include "app/twips.h"
#include "screendriver.h"
#include "shell/frmgo2.h"
#include "testapp.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QTest>

class TestRessourcesMenu : public QObject {
    Q_OBJECT
private slots:
    void openedFromMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("ajout");
        QTest::addColumn<QSize>("fixedSize"); // none: the user may resize it
        QTest::addColumn<QString>("request"); // what Liste opens
        const QSize equipment = twipsSize(6975, 8790);
        const QSize drivers = twipsSize(9645, 6855);
        QTest::newRow("equipment F") << "mnuDispatchRessourcesEquipements"
                                     << "F"
                                     << "frmequipt" << QString::fromUtf8("Gestion des équipements") << "&Ajout"
                                     << equipment << "frmImprEquipt";
        QTest::newRow("equipment E") << "mnuDispatchRessourcesEquipements"
                                     << "E"
                                     << "frmequipt"
                                     << "Trucks management"
                                     << "&Add" << equipment << "frmImprEquipt";
        QTest::newRow("drivers F") << "mnuDispatchRessourcesChauffeurs"
                                   << "F"
                                   << "frmltchau"
                                   << "Gestion des chauffeurs"
                                   << "&Ajout" << drivers << "frmImprChauffeur";
        QTest::newRow("drivers E") << "mnuDispatchRessourcesChauffeurs"
                                   << "E"
                                   << "frmltchau"
                                   << "Drivers management"
                                   << "&Add" << drivers << "frmImprChauffeur";
        QTest::newRow("suppliers F") << "mnuFournisseursFournisseursGestion"
                                     << "F"
                                     << "frmltfour"
                                     << "Gestion des fournisseurs"
                                     << "&Ajout" << QSize() << "frmImprFournisseur";
        QTest::newRow("suppliers E") << "mnuFournisseursFournisseursGestion"
                                     << "E"
                                     << "frmltfour"
                                     << "Gestion des fournisseurs"
                                     << "&Ajout" << QSize() << "frmImprFournisseur";
    }
    // The entry opens its screen in the profile's language (the suppliers'
    // always French), fixed in size or not; its Liste opens its list request.
    void openedFromMenu()
    {
        QFETCH(QString, entry);
        QFETCH(QString, language);
        QFETCH(QString, screen);
        QFETCH(QString, title);
        QFETCH(QString, ajout);
        QFETCH(QSize, fixedSize);
        QFETCH(QString, request);
        TestApp app("sqlite", language);
        frmGo2 main(app.context);
        main.show();
        main.findChild<QAction*>(entry)->trigger();
        QWidget* window = main.fenetres(entry).value(0);
        QVERIFY(window);
        QCOMPARE(window->objectName(), screen);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(drive::button(window, "cmdAjouter")->text(), ajout);
        auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        QVERIFY(sub);
        const QSize larger = sub->size() + QSize(100, 100);
        sub->resize(larger);
        QCOMPARE(sub->size(), fixedSize.isValid() ? fixedSize : larger);
        QCOMPARE(sub->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), !fixedSize.isValid());
        QCOMPARE(sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), !fixedSize.isValid());
        drive::click(window, "cmdListe");
        QWidget* liste = app.context.shared.find(request);
        QVERIFY(liste && liste->isVisible());
        QVERIFY(app.desktop.boxes.isEmpty());
    }
};

QTEST_MAIN(TestRessourcesMenu)
#include "tst_ressourcesmenu.moc"
