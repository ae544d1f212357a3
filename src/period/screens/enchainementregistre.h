#pragma once

#include "period/registre.h"
#include "store/bilingual.h"

#include <QObject>

class QWidget;
struct AppContext;

// A requested register from its first report to its posting: the
// distribution, on its close the trip-sheet lines, on their close the
// question, then the posting or the refusal. It keeps the selection after the
// request screen has closed and belongs to the window that owns the reports;
// it deletes itself once the question is answered.
class EnchainementRegistre : public QObject {
    Q_OBJECT
public:
    EnchainementRegistre(AppContext& context, period::RegisterSelection selection, QWidget* owner);

    const period::RegisterSelection& selection() const { return m_selection; }
    // Shows the first report, titled with the period as it was typed.
    // Throws store::Error.
    void commencer(const QString& titre);

private:
    void deuxiemePartie();
    void accepterOuRefuser();
    void echec(const store::Bilingual& text, const QString& detail);

    AppContext& m_context;
    period::RegisterSelection m_selection;
    QWidget* m_owner;
};
