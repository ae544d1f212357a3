#pragma once

#include "period/ifta.h"
#include "reference/screens/requeteliste.h"
#include "store/bilingual.h"

#include <functional>

class QLineEdit;

// The captions that differ between the screens asking for a range of posted
// periods (the IFTA return, the fuel purchases, the mileage per unit).
struct LibellesPeriodes {
    QString name;
    store::Bilingual titre;
    QString compagnie, date; // English captions of Label1 and Label3
    store::Bilingual periodes;
    QString entre;
    QString debutEqui, finEqui; // English captions of Label5 and Label6
};

// What those screens share: the company code and report date, the first and
// last period, the state and equipment ranges, Confirmer and Annuler.
class RequetePeriodes {
public:
    RequetePeriodes(AppContext& context, QWidget* screen, const LibellesPeriodes& libelles,
                    std::function<void()> confirmer);

    FormeRequete& forme() { return m_forme; }
    period::IftaRequest selection() const;
    // Tells the user when a period is missing or not six digits, or the first
    // comes after the last (box
    // "Rapport"), puts the focus in it and returns false.
    bool periodesValides();
    // A refusal of the request, in a box with that title.
    void refuser(const store::Refusal& refusal, const store::Bilingual& title);

private:
    AppContext& m_context;
    QWidget* m_screen;
    FormeRequete m_forme;
    QLineEdit* m_peri;
    QLineEdit* m_perf;
    QLineEdit* m_debutEtat;
    QLineEdit* m_finEtat;
    QLineEdit* m_debutEqui;
    QLineEdit* m_finEqui;
};

// Runs the report on the request's selection and shows it, owned by `parent`
// (the main window), under the title "pour les périodes entre …". False, after
// telling the user, when the periods are refused or the report cannot run.
bool montrerRapportPeriodes(AppContext& context, RequetePeriodes& requete, QWidget* parent,
                            const store::report::Definition& report,
                            QVariantList (*values)(const period::IftaRequest&));
