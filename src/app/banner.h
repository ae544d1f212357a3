#pragma once

#include <QLabel>

class QTimer;
struct AppContext;
struct ProgramState;
struct Settings;

// Fills the banner table: the four pictures of the program's folder and their links.
void remplirBannieres(ProgramState& state, const Settings& settings, const QString& programFolder);

// The strip at the top of a record screen: one of the banner pictures, changed
// at random every ten seconds; a click opens its link in the browser.
class Banner : public QLabel {
    Q_OBJECT
public:
    static constexpr int kInterval = 10000;
    explicit Banner(AppContext& context, QWidget* parent = nullptr);
    int entree() const { return m_entree; }
    void afficher(int entree);
    void changer(); // one tick of the rotation

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ouvrirLien();
    void ajuster();

    AppContext& m_context;
    QTimer* m_timer;
    QPixmap m_picture;
    int m_entree = 1;
};
