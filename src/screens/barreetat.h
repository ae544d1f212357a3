#pragma once

#include <QStatusBar>

class QLabel;

// The status bar of a record screen: the first panel shows hints and the
// checks' short messages; the others the Insert, Num Lock and Scroll Lock key
// states and the time of day. The toolkit cannot read the lock keys, so their
// panels follow the presses of those keys seen by the program, from Insert
// and Num Lock on and Scroll Lock off.
class BarreEtat : public QStatusBar {
    Q_OBJECT
public:
    explicit BarreEtat(const QString& name, QWidget* parent = nullptr);

    QString indice() const;
    void setIndice(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montrerTouche(QLabel* panel, bool on);
    void heure();

    QLabel* m_indice;
    QLabel* m_insert;
    QLabel* m_num;
    QLabel* m_scroll;
    QLabel* m_heure;
    bool m_insertOn = true;
    bool m_numOn = true;
    bool m_scrollOn = false;
};
