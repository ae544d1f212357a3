#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void construireMenus();
    void nonDisponible();

    AppContext& m_context;
    QMdiArea* m_mdi;
    QHash<QString, QList<QPointer<QWidget>>> m_opened;
};
