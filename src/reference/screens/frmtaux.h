/*
 * Declares the exchange-rate window. Its three edits hold the company code, the current rate on
 * display and the new rate to store.
 */
#pragma once

#include "store/bilingual.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
struct AppContext;

// Shows a company's exchange rate and stores a new one.
class frmTaux : public QWidget {
    Q_OBJECT
public:
    explicit frmTaux(AppContext& context, QWidget* parent = nullptr);

private:
    void afficherTaux();
    void cmdConfirmer_Click();
    void avertir(const store::Bilingual& texte);
    void fermer();

    AppContext& m_context;
    QLineEdit* m_txtcocomp;
    QLineEdit* m_textcotaux;
    QLineEdit* m_txtcotaux;
    QPushButton* m_cmdConfirmer;
};
