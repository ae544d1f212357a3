#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
struct AppContext;

// Shows a company's exchange rate and stores a new one.
class frmTaux : public QWidget {
    Q_OBJECT
public:
    explicit frmTaux(AppContext& context, QWidget* parent = nullptr);

private:
    void LangueLabels();
    void afficherTaux();
    void cmdConfirmer_Click();
    void avertir(const QString& french, const QString& english);
    void fermer();

    AppContext& m_context;
    QLabel* m_labels[3];
    QLineEdit* m_txtcocomp;
    QLineEdit* m_textcotaux;
    QLineEdit* m_txtcotaux;
    QPushButton* m_cmdConfirmer;
};
