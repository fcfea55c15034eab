/*
 * Runs the shared start of a practice in a fixed order: count, caption, reset, load, show.
 */
#include "PracticeChoice.h"

#include "Db.h"
#include "Notices.h"

#include <QGroupBox>

bool StartPractice(TPractice& practice, const TPracticeChoice& choice)
{
    const TMainControls& c = practice.Controls();
    const int count = db::CountQuestions(choice.where);
    // An empty choice returns before anything changes, so the practice on screen stays as it was.
    if (count <= 0) {
        platform::Notices::Inform(choice.emptyMessage, c.Window);
        return false;
    }
    practice.QuestionCount = count;
    c.GrpMain->setTitle(choice.title(count));
    practice.ResetPractice(practice.QuestionCount);
    // This runs after the reset and before the load and show, so any mode it sets is already in
    // place for question 1.
    if (choice.afterReset)
        choice.afterReset();
    db::LoadQuestions(choice.limitToCount ? practice.QuestionCount : 0, choice.order, choice.where,
                      practice.Questions);
    practice.ShowQuestion();
    return true;
}
