/*
 * Drives the main window's review entry BtnReview on an answer log written before the window
 * opens. Its caption counts the questions due on the clock's day. A click starts a practice of
 * only those, at most 100 of them, or shows a notice and leaves the current practice untouched
 * when none are due. Other cases move the clock with SetDay, set an exam date, and hold exam
 * answers back until submission. A statement trace checks the query that a start issues.
 */
#include "AnswerLog.h"
#include "Db.h"
#include "Fixture.h"
#include "MainWindow.h"
#include "StudyPlan.h"
#include "TestNotices.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <sqlcipher/sqlite3.h>

// 巩固练习 and its entry, on a record written before the window opens.
namespace {

const QDate Today(2026, 5, 4);
const QString NothingDue = QStringLiteral("今天没有需要巩固的试题，继续新的练习吧！");

std::vector<bank::TQuestion> Choices(int n)
{
    std::vector<bank::TQuestion> questions;
    for (int id = 1; id <= n; ++id)
        questions.push_back(fixture::ChoiceQuestion(id, 1 + id % 3));
    return questions;
}

void Answer(int qid, int daysAgo, bool correct)
{
    db::InsertAnswer({.qid = qid,
                      .answeredAt = Today.addDays(-daysAgo).toString(Qt::ISODate) + " 20:00:00",
                      .answer = correct ? "A" : "B",
                      .correct = correct});
}

QSet<int> Ids(const TPractice& p)
{
    QSet<int> ids;
    for (const myRecord& r : p.Questions)
        ids.insert(r.id);
    return ids;
}

// The window opened on the day, without the move after an answer.
std::function<QDateTime()> ClockOn(QDate day)
{
    // The window's clock returns 10:00 on the given day at every call, so the time never advances
    // during a test.
    return [day] { return QDateTime(day, QTime(10, 0)); };
}

struct TWindow : fixture::TMainWindow
{
    explicit TWindow(QDate day = Today) : TMainWindow(false, ClockOn(day)) {}
    // Replaces the practice's clock, so the next count or click sees the new day.
    void SetDay(QDate day) { p.Clock = ClockOn(day); }
    QString Caption() const { return w.findChild<QPushButton*>("BtnReview")->text(); }
    void ClickReview()
    {
        QTest::mouseClick(w.findChild<QPushButton*>("BtnReview"), Qt::LeftButton);
    }
};

// The statements the store's connection compiles.
struct TStatementLog
{
    TStatementLog()
    {
        // Records each statement as it runs, from construction until the destructor clears the
        // trace.
        sqlite3_trace_v2(db::GetQuestionStore().Handle(), SQLITE_TRACE_STMT, &Note, this);
    }
    ~TStatementLog() { sqlite3_trace_v2(db::GetQuestionStore().Handle(), 0, nullptr, nullptr); }
    static int Note(unsigned, void* self, void*, void* sql)
    {
        static_cast<TStatementLog*>(self)->statements
            << QString::fromUtf8(static_cast<const char*>(sql));
        return 0;
    }
    QStringList statements;
};

} // namespace

class TestReview : public QObject
{
    Q_OBJECT

private slots:
    void startsTheQuestionsDueToday()
    {
        auto bank = fixture::SmallBank(Choices(8));
        // Questions 1, 3 and 5 are due, so the caption shows 3.
        Answer(1, 3, false); // box 0
        Answer(2, 0, true);  // box 1, due tomorrow
        Answer(3, 1, true);  // box 1, due today
        Answer(4, 2, true);  // box 2 since yesterday, due tomorrow
        Answer(4, 1, true);
        // Question 5's two answers share a day: right moves it up, then wrong drops it to box 0,
        // due at once.
        Answer(5, 2, true); // wrong again after its move up
        Answer(5, 2, false);
        fixture::TNotices notices;
        TWindow t;
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习(3)"));

        TStatementLog log;
        t.ClickReview();
        QCOMPARE(t.c.GrpMain->title(), QStringLiteral("巩固练习(共计3题)"));
        QCOMPARE(t.p.QuestionCount, 3);
        QCOMPARE(Ids(t.p), (QSet<int>{1, 3, 5}));
        QVERIFY(!t.p.ErrorMode && !t.p.ExamMode);
        QCOMPARE(t.p.CurrentNo, 1);
        // The ids come most overdue first: 1 was due 3 days ago, 5 was due 2 days ago, and 3 is
        // due today. The query then shuffles them with random().
        QVERIFY(log.statements.contains("SELECT * FROM examdata where id in (1,5,3) order by "
                                        "random() limit 3"));
        QVERIFY(notices.shown.isEmpty());
        // Starting the review answers nothing, so the count stays at 3.
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习(3)"));
    }

    void takesTheHundredMostOverdue()
    {
        auto bank = fixture::SmallBank(Choices(130));
        // Question n is wrong n days ago and in box 0, so it has been due for n days. The 100
        // taken are ids 21 to 120, and 1 to 20 stay out.
        for (int id = 1; id <= 120; ++id)
            Answer(id, id, false);
        fixture::TNotices notices;
        TWindow t;
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习(120)"));
        t.ClickReview();
        QCOMPARE(t.c.GrpMain->title(), QStringLiteral("巩固练习(共计100题)"));
        QSet<int> overdue;
        for (int id = 21; id <= 120; ++id)
            overdue.insert(id);
        QCOMPARE(Ids(t.p), overdue);
    }

    void nothingDueChangesNothing_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("no record") << false;
        QTest::newRow("all answered right today") << true;
    }

    void nothingDueChangesNothing()
    {
        QFETCH(bool, answered);
        auto bank = fixture::SmallBank(Choices(4));
        if (answered)
            for (int id = 1; id <= 4; ++id)
                Answer(id, 0, true);
        fixture::TNotices notices;
        TWindow t;
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习"));
        // A right answer today puts question 1 in box 1, due tomorrow, so nothing is due in either
        // row.
        QTest::mouseClick(t.c.BtnA, Qt::LeftButton); // right: not due before tomorrow
        t.c.BtnNext->click();
        const QString title = t.c.GrpMain->title();
        const int count = t.p.QuestionCount;

        // The checks after the click show that the title, the question count, the position and the
        // answer already given all survive it.
        t.ClickReview();
        QCOMPARE(notices.Texts(), QStringList{NothingDue});
        QCOMPARE(notices.shown.front().kind, platform::Notices::Kind::Notice);
        QCOMPARE(t.c.GrpMain->title(), title);
        QCOMPARE(t.p.QuestionCount, count);
        QCOMPARE(t.p.CurrentNo, 2);
        QCOMPARE(t.p.Questions[0].answer, QStringLiteral("A"));
    }

    void captionFollowsAnswersAndDays()
    {
        auto bank = fixture::SmallBank(Choices(4));
        Answer(1, 1, false);
        Answer(2, 1, false);
        fixture::TNotices notices;
        TWindow t;
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习(2)"));

        t.ClickReview();
        QTest::mouseClick(t.c.BtnA, Qt::LeftButton); // right: due again tomorrow
        // Each right answer takes a question out of today's count.
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习(1)"));
        t.c.BtnNext->click();
        QTest::mouseClick(t.c.BtnA, Qt::LeftButton);
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习"));

        t.c.BtnOrder->click();
        // A wrong answer puts a question back in box 0, and it counts again at once.
        QTest::mouseClick(t.c.BtnD, Qt::LeftButton); // question 1 wrong again
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习(1)"));
        t.c.BtnNext->click();
        QTest::mouseClick(t.c.BtnD, Qt::LeftButton); // question 2 wrong again
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习(2)"));

        t.SetDay(Today.addDays(1));
        t.c.BtnOrder->click();
        // Both questions are in box 0, so the change of day alone leaves the count at 2.
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习(2)"));
        QTest::mouseClick(t.c.BtnA, Qt::LeftButton);
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习(1)"));
        t.SetDay(Today.addDays(3));
        t.c.BtnRandom->click(); // question 1 now in box 1, due again after a day
        // The count is taken again on this click, with the clock at day 3.
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习(2)"));
        QVERIFY(notices.shown.isEmpty());
    }

    // The exam date kept in the bank caps the intervals from the start, and a date set in the
    // report moves the count at once: box 3, last answered two days ago, is due in two more days
    // without a date and today with the test four days ahead.
    void theExamDateCapsTheCount()
    {
        auto bank = fixture::SmallBank(Choices(4));
        // Right answers 5, 4 and 2 days ago raise the question to boxes 1, 2 and 3. Box 3 waits 4
        // days, so it falls due 2 days from today.
        for (int daysAgo : {5, 4, 2})
            Answer(1, daysAgo, true);
        db::SaveExamDate(Today.addDays(4));
        fixture::TNotices notices;
        TWindow t;
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习(1)"));
        t.w.DuePractice().SetExamDate(QDate());
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习"));
        t.w.DuePractice().SetExamDate(Today.addDays(4));
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习(1)"));
        t.ClickReview();
        QCOMPARE(Ids(t.p), QSet<int>{1});
        QVERIFY(notices.shown.isEmpty());
    }

    void anUnsubmittedExamLeavesTheCountAlone()
    {
        auto bank = fixture::SmallBank(Choices(4));
        Answer(1, 1, false);
        fixture::TNotices notices;
        TWindow t;
        t.p.ExamMode = true;
        t.c.BtnNext->click();
        QTest::mouseClick(t.c.BtnB, Qt::LeftButton); // question 2 wrong
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习(1)"));
        // Only the answer given before the exam is in the log. Question 2's wrong answer is held
        // back.
        QCOMPARE(db::LoadAnswerLog().size(), size_t(1)); // held for the submission
        QVERIFY(!t.p.HandIn());
        t.p.ExamReviewed = true;
        t.c.BtnNext->click();
        QTest::mouseClick(t.c.BtnB, Qt::LeftButton); // question 3 wrong
        // With ExamReviewed set, the count reaches 3, so the held answer to question 2 now counts
        // along with question 3's.
        QCOMPARE(t.Caption(), QStringLiteral("巩固练习(3)"));
    }

    void entryTakesNoFocusAndKeepsItsPlace()
    {
        auto bank = fixture::SmallBank(Choices(2));
        fixture::TNotices notices;
        TWindow t;
        auto* entry = t.w.findChild<QPushButton*>("BtnReview");
        // The entry keeps this exact place and size in the window.
        QCOMPARE(entry->geometry(), QRect(772, 5, 116, 25));
        QCOMPARE(entry->focusPolicy(), Qt::NoFocus);
        QVERIFY(entry->isVisible());
    }
};

QTEST_MAIN(TestReview)
#include "test_review.moc"
