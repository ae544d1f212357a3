#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>

class QLabel;
class QMdiArea;
struct AppContext;

// The program's frame: the menu bar and the area that holds the screens.
class frmGo2 : public QMainWindow {
    Q_OBJECT
public:
    static const QString kCaption;

    explicit frmGo2(AppContext& context);

    QMdiArea* mdiArea() const { return m_mdi; }
    // What a click on the menu entry of that name does.
    void ouvrir(const QString& entry);
    // The windows opened so far from that entry that are still open.
    QList<QWidget*> fenetres(const QString& entry) const;
    // Shows in the status bar the company's next return due, in the warning
    // colour when it is close and not filed.
    void afficherEcheance();

signals:
    // The Help menu's choices of database; the start-up sequence reopens the
    // windows on the one chosen.
    void demoDemandee();
    void autreBaseDemandee(const QString& location);
    void baseBureauDemandee();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void construireMenus();
    void demanderAutreBase();
    void nonDisponible();

    AppContext& m_context;
    QMdiArea* m_mdi;
    QLabel* m_echeance;
    QHash<QString, QList<QPointer<QWidget>>> m_opened;
};
