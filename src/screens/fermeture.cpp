#include "screens/fermeture.h"

#include "app/appcontext.h"
#include "app/desktop.h"

#include <QCloseEvent>
#include <QWidget>

namespace {

class GardeFermeture : public QObject {
public:
    GardeFermeture(AppContext& context, QWidget* forme, QuestionFermeture question)
        : QObject(forme), m_context(context), m_forme(forme), m_question(std::move(question))
    {
        forme->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_forme || event->type() != QEvent::Close || !m_question.enEdition())
            return false;
        const QString titre = m_forme->windowTitle();
        using Boite = std::pair<QString, QString>; // text, title
        const std::optional<Boite> boite = selonLangueConnue(
            m_context.state, Boite{m_question.texteFr, m_question.titreFr.isEmpty() ? titre : m_question.titreFr},
            Boite{m_question.texteEn, m_question.titreEn.isEmpty() ? titre : m_question.titreEn});
        if (!boite)
            return false;
        const QMessageBox::StandardButton reponse =
            m_context.desktop.message(m_forme, boite->first, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                      QMessageBox::Question, boite->second);
        if (reponse == QMessageBox::No || (reponse == QMessageBox::Yes && m_question.enregistrer()))
            return false;
        event->ignore();
        return true;
    }

private:
    AppContext& m_context;
    QWidget* m_forme;
    QuestionFermeture m_question;
};

} // namespace

void DemanderAvantFermeture(AppContext& context, QWidget* forme, QuestionFermeture question)
{
    new GardeFermeture(context, forme, std::move(question));
}
