#pragma once

#include <functional>

class QWidget;
struct AppContext;

// The question asked when a window closes (its close box, Quitter, the main
// window closing) while an edit is pending: save, drop, or stay.
struct QuestionFermeture {
    std::function<bool()> enEdition;   // whether an edit is pending
    std::function<bool()> enregistrer; // writes it; false when it could not be written
};

// Yes writes and closes (the window stays when the write fails), No closes
// without writing, Cancel keeps the window as it was. A profile of neither
// language is not asked.
void DemanderAvantFermeture(AppContext& context, QWidget* forme, QuestionFermeture question);
