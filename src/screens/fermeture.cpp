/*
 * Guards a window's close while an edit is pending by asking whether to save it. The guard is a
 * child of the window, so it lives as long as the window, and it filters only that window's Close
 * events. It lets the close go on when no edit is pending, when the profile's language has no text
 * for the question, on No, or on Yes when the write succeeds; in every other case it ignores the
 * event and the window stays.
 */
#include "screens/fermeture.h"

#include "app/appcontext.h"
#include "app/desktop.h"
#include "screens/texts.h"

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
        const std::optional<QString> texte = selonLangueConnue(m_context.state, screentext::enregistrerModifications);
        if (!texte)
            return false;
        const QMessageBox::StandardButton reponse =
            m_context.desktop.message(m_forme, *texte, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                      QMessageBox::Question, m_forme->windowTitle());
        // Yes with a failed write falls through as Cancel does: the event is ignored and the
        // window keeps its edit.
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
