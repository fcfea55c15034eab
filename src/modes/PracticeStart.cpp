/*
 * Starts practices through StartPractice. The main window's order and random buttons start the
 * whole bank, and the chapter and special dialogs pass in their own filter, order and title. The
 * starts differ only in the choice they build, since counting, resetting, loading and showing all
 * happen in StartPractice.
 */
#include "PracticeStart.h"

#include "Guard.h"

#include <QPushButton>

TPracticeStart::TPracticeStart(const TMainControls& controls, TPractice& practice, QObject* parent)
    : QObject(parent), c(controls), practice(practice)
{
    connect(c.BtnOrder, &QPushButton::clicked, this,
            [this] { platform::Guard([this] { BtnOrderClick(); }); });
    connect(c.BtnRandom, &QPushButton::clicked, this,
            [this] { platform::Guard([this] { BtnRandomClick(); }); });
}

// With limitToCount off, the load is passed 0 instead of the number just counted, and the where
// filter stays empty for the whole bank.
void TPracticeStart::StartWholeBank(const QString& order, const QString& titleFormat)
{
    // The bank is never meant to be empty; a driving school's own bank may be, and then the
    // learner is told so instead of facing a practice of no questions.
    StartPractice(practice, {.order = order,
                             .title = [titleFormat](int count) { return titleFormat.arg(count); },
                             .emptyMessage = QStringLiteral("当前题库没有试题记录！"),
                             .limitToCount = false});
}

void TPracticeStart::BtnOrderClick()
{
    StartWholeBank(QStringLiteral("order by id asc "), QStringLiteral("顺序练习(共计%1题)"));
}

void TPracticeStart::BtnRandomClick()
{
    StartWholeBank(QStringLiteral("order by random()"), QStringLiteral("随机练习(共计%1题)"));
}

// The title ignores the count, because the chapter's list entry passed as title already shows one.
void TPracticeStart::SetChapterExam(const QString& order, const QString& where,
                                    const QString& title)
{
    StartPractice(practice,
                  {.where = where,
                   .order = order,
                   .title = [title](int) { return QStringLiteral("《章节练习》 ") + title; },
                   .emptyMessage = QStringLiteral("当前题库没有该章节记录！")});
}

void TPracticeStart::SetSpecialExam(const QString& order, const QString& where,
                                    const QString& title)
{
    StartPractice(practice,
                  {.where = where,
                   .order = order,
                   .title =
                       [title](int count) {
                           // A special title given 50 questions reads as that title followed by
                           // (共计50题).
                           return QStringLiteral("%1(共计%2题)").arg(title, QString::number(count));
                       },
                   .emptyMessage = QStringLiteral("当前题库没有该专项练习记录！")});
}
