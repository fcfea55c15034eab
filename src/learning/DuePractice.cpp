#include "DuePractice.h"

#include "Guard.h"
#include "Notices.h"
#include "PracticeChoice.h"
#include "StudyPlan.h"

#include <QPushButton>
#include <QStringList>

namespace learning {

namespace {

const QString NothingDue = QStringLiteral("今天没有需要巩固的试题，继续新的练习吧！");

} // namespace

TDuePractice::TDuePractice(TPractice& practice, QPushButton& entry, QObject* parent)
    : QObject(parent), practice(practice), BtnReview(entry)
{
    connect(&BtnReview, &QPushButton::clicked, this,
            [this] { platform::Guard([this] { BtnReviewClick(); }); });
    connect(&practice, &TPractice::AnswerRecorded, this, &TDuePractice::AnswerRecorded);
    // A start may come on a new day, with more questions due.
    connect(&practice, &TPractice::PracticeReset, this, &TDuePractice::UpdateCaption);
}

void TDuePractice::LoadRecord()
{
    if (!loaded) {
        mastery = DeriveMastery(db::LoadAnswerLog());
        examDate = db::LoadExamDate();
        loaded = true;
    }
    UpdateCaption();
}

void TDuePractice::ReloadRecord()
{
    loaded = false;
    LoadRecord();
}

QDate TDuePractice::Today() const
{
    return practice.Clock().date();
}

std::optional<int> TDuePractice::IntervalCap() const
{
    return learning::IntervalCap(Today(), examDate);
}

int TDuePractice::DueCount() const
{
    return CountDue(mastery, Today(), IntervalCap());
}

void TDuePractice::SetExamDate(QDate date)
{
    examDate = date;
    UpdateCaption();
}

void TDuePractice::BtnReviewClick()
{
    LoadRecord();
    const std::vector<int> due = DueQuestions(mastery, Today(), Cap, IntervalCap());
    if (due.empty()) {
        platform::Notices::Inform(NothingDue, practice.Controls().Window);
        return;
    }
    QStringList ids;
    ids.reserve(static_cast<qsizetype>(due.size()));
    for (int id : due)
        ids << QString::number(id);
    // Mixing chapters helps recall, so the order is the database's random one.
    StartPractice(
        practice,
        {.where = QStringLiteral("where id in (") + ids.join(QLatin1Char(',')) + QLatin1Char(')'),
         .order = QStringLiteral("order by random()"),
         .title = [](int count) { return QStringLiteral("巩固练习(共计%1题)").arg(count); },
         .emptyMessage = NothingDue});
}

void TDuePractice::AnswerRecorded(const TAnswerRow& row)
{
    // Before the record was read, the row is part of what reading it will find.
    if (!loaded)
        return;
    ApplyAnswer(mastery[row.qid], AnswerDay(row), row.correct);
    UpdateCaption();
}

void TDuePractice::UpdateCaption()
{
    // A count that moved with an answer would tell a wrong one from a right one; it waits for
    // the judgement to be shown, or for the next start.
    if (!practice.AnswersJudged())
        return;
    const int due = DueCount();
    BtnReview.setText(due > 0 ? QStringLiteral("巩固练习(%1)").arg(due)
                              : QStringLiteral("巩固练习"));
}

} // namespace learning
