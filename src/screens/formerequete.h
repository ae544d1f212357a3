#pragma once

#include "app/appcontext.h"
#include "app/centrerforme.h"
#include "report/report.h"
#include "store/bilingual.h"

#include <QVariantList>
#include <functional>

class FieldChecks;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// A field's label: its name and its caption in each language.
struct Libelle {
    QString name;
    store::Bilingual texte;
};

// The frame every request screen shares: a caption, a column of labelled
// fields, then Confirmer and Annuler. Escape and the close box always let the
// user out, even while a field holds the focus.
class FormeRequete {
public:
    FormeRequete(AppContext& context, QWidget* screen, const QString& name, const store::Bilingual& titre);

    AppContext& context() const { return m_context; }
    QWidget* screen() const { return m_screen; }
    FieldChecks& checks() { return *m_checks; }
    // French or English by the profile.
    QString texte(const store::Bilingual& pair) const { return selonLangue(m_context.state, pair); }

    // The field that names the company the request is about, once a subsystem
    // has made it (see reference/screens/requeteliste.h).
    QLineEdit* compagnie() const { return m_compagnie; }
    void setCompagnie(QLineEdit* field) { m_compagnie = field; }

    // A row of a label (in the profile's language) and its field.
    void ligne(const Libelle& libelle, QWidget* field);
    // A row of a code bound (upper-cased unless told) or of a drop-down list,
    // with its label in the profile's language; the label is named "lbl" and
    // the rest of the field's name.
    QLineEdit* champ(const QString& name, int longueur, const QString& valeur, const QString& french,
                     const QString& english, bool majuscules = true);
    QLineEdit* champ(const QString& name, int longueur, const QString& valeur, const Libelle& libelle,
                     bool majuscules = true);
    // Two fields on one row with a text between them (a range of periods),
    // both empty and kept as typed.
    std::pair<QLineEdit*, QLineEdit*> plage(const Libelle& libelle, const QString& premier, const QString& dernier,
                                            int longueur, const QString& entre);
    QComboBox* liste(const QString& name, const QStringList& choix, int courant, const QString& french,
                     const QString& english);
    // The two buttons under the fields; their actions run through the field checks.
    void boutons(const QString& confirmer, const QString& confirmerText, const QString& annuler,
                 const QString& annulerText, std::function<void()> action);
    // One more button, before those two, its action run through the field checks.
    QPushButton* bouton(const QString& name, const QString& text, std::function<void()> action);

private:
    QLineEdit* nouveauChamp(const QString& name, int longueur, const QString& valeur);

    AppContext& m_context;
    QWidget* m_screen;
    FieldChecks* m_checks;
    QGridLayout* m_grid;
    QHBoxLayout* m_boutons = nullptr;
    QLineEdit* m_compagnie = nullptr;
};

// Runs the report's command with the values and shows it in its own preview
// window; false, after telling the user, when it cannot.
bool montrerListe(AppContext& context, QWidget* screen, const store::report::Definition& report,
                  const QVariantList& values);

// Brings back the screen's one window, or makes it; centred, not modal.
template <class Screen>
Screen* ouvrirRequete(AppContext& context, QWidget* parent, const QString& kind)
{
    auto* window = qobject_cast<Screen*>(context.shared.find(kind));
    // A screen just closed is only waiting to be deleted: it does not come back.
    if (!window || !window->isVisible()) {
        window = new Screen(context, parent);
        context.shared.add(kind, window);
    }
    CentrerForme(window);
    return window;
}
