/*
 * Tests the box rule by replaying scripted answer logs and checking the box, due date and state
 * that result. Further tests check when each box becomes due, date steps across month and year
 * ends, and the order and cap of due questions. Answers builds each log from a short script
 * relative to Day0, so every expected date is a whole-day offset from it.
 */
#include "Mastery.h"

#include <QTest>

using namespace learning;

namespace {

// The origin for every script offset and every expected due day below.
const QDate Day0(2026, 3, 1);

// "+0 R, +0 W, +2 R": answers on days after Day0, R right and W wrong.
std::vector<TAnswerRow> Answers(int qid, const QString& script)
{
    std::vector<TAnswerRow> log;
    for (const QString& step : script.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Each step is two tokens, the day offset and the letter, so a step must keep exactly one
        // space between them.
        const QStringList parts = step.trimmed().split(QLatin1Char(' '));
        const QDate day = Day0.addDays(parts[0].toInt());
        // Only the day and the R/W letter vary between rows. The time and the answer text are the
        // same in each.
        log.push_back({.qid = qid,
                       .answeredAt = day.toString(Qt::ISODate) + QStringLiteral(" 09:30:00"),
                       .answer = QStringLiteral("A"),
                       .correct = parts[1] == QLatin1String("R")});
    }
    return log;
}

} // namespace

class TestMastery : public QObject
{
    Q_OBJECT

private slots:
    void replaysTheRule_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("dueDay"); // days after Day0
        QTest::addColumn<int>("state");

        const int learning = int(TMasteryState::Learning);
        const int mastered = int(TMasteryState::Mastered);
        QTest::newRow("one wrong") << "+0 W" << 0 << 0 << learning;
        QTest::newRow("one right") << "+0 R" << 1 << 1 << learning;
        QTest::newRow("two rights on one day") << "+0 R, +0 R" << 1 << 1 << learning;
        // Box 2 waits 2 days, so the last answer on day 1 gives a due day of 1 + 2 = 3. The rows
        // below continue the same way: 3 + 4 = 7, 7 + 8 = 15, 15 + 16 = 31.
        QTest::newRow("right again the next day") << "+0 R, +1 R" << 2 << 3 << learning;
        QTest::newRow("box 3") << "+0 R, +1 R, +3 R" << 3 << 7 << mastered;
        QTest::newRow("box 4") << "+0 R, +1 R, +3 R, +7 R" << 4 << 15 << mastered;
        QTest::newRow("box 5") << "+0 R, +1 R, +3 R, +7 R, +15 R" << 5 << 31 << mastered;
        // A right answer in box 5 keeps box 5 and adds its 16 days again: 31 + 16 = 47.
        QTest::newRow("box 5 is the top")
            << "+0 R, +1 R, +3 R, +7 R, +15 R, +31 R" << 5 << 47 << mastered;
        // A wrong answer drops the question to box 0, which has no wait, so it is due on the day
        // of the answer.
        QTest::newRow("wrong after box 4")
            << "+0 R, +1 R, +3 R, +7 R, +15 W" << 0 << 15 << learning;
        QTest::newRow("right after the fall, same day")
            << "+0 R, +1 R, +3 R, +7 R, +15 W, +15 R" << 1 << 16 << learning;
        // The first right answer moves up to box 1 and the wrong one drops it to 0. The second
        // right answer comes on the day of that move up, so it leaves the question in box 0, as
        // the same-day pair in "two rights on one day" stays in box 1.
        QTest::newRow("moved up, wrong, right the same day")
            << "+0 R, +0 W, +0 R" << 0 << 0 << learning;
        // The right answer on day 2 comes before the due day 3, yet it moves the question from box
        // 2 to 3: 2 + 4 = 6.
        QTest::newRow("right before its day still counts")
            << "+0 R, +1 R, +2 R" << 3 << 6 << mastered;
        QTest::newRow("a second right that day only sets the date")
            << "+0 R, +1 R, +2 R, +2 R" << 3 << 6 << mastered;
    }

    void replaysTheRule()
    {
        QFETCH(QString, answers);
        QFETCH(int, box);
        QFETCH(int, dueDay);
        QFETCH(int, state);
        // The id 7 is arbitrary. The map is keyed by question id, so it must hold that one entry
        // only.
        const std::map<int, TMastery> all = DeriveMastery(Answers(7, answers));
        QCOMPARE(all.size(), size_t(1));
        const TMastery& m = all.at(7);
        QCOMPARE(m.box, box);
        QCOMPARE(DueDate(m), Day0.addDays(dueDay));
        QCOMPARE(int(StateOf(&m)), state);
    }

    void neverAnsweredIsUnpractised()
    {
        QCOMPARE(StateOf(nullptr), TMasteryState::Unpractised);
        QVERIFY(DeriveMastery({}).empty());
    }

    void isDueFromItsDateOn_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("today"); // days after the last answer
        QTest::addColumn<bool>("due");
        // The waits per box match the due days expected in replaysTheRule. Box 0 waits 0 days, so
        // it has no "day before" row.
        const int interval[TopBox + 1] = {0, 1, 2, 4, 8, 16};
        for (int box = 0; box <= TopBox; ++box) {
            const QByteArray name = "box " + QByteArray::number(box);
            if (interval[box] > 0)
                QTest::newRow(name + " the day before") << box << interval[box] - 1 << false;
            QTest::newRow(name + " on the day") << box << interval[box] << true;
            QTest::newRow(name + " a day late") << box << interval[box] + 1 << true;
        }
        // A date before the last answer is not due, even in box 0.
        QTest::newRow("box 0 before it was answered") << 0 << -1 << false;
    }

    void isDueFromItsDateOn()
    {
        QFETCH(int, box);
        QFETCH(int, today);
        QFETCH(bool, due);
        const TMastery m{.box = box, .lastAnswer = Day0, .lastMoveUp = Day0};
        QCOMPARE(IsDue(m, Day0.addDays(today)), due);
        // CountDue over a map of one entry must agree with IsDue.
        QCOMPARE(CountDue({{1, m}}, Day0.addDays(today)), due ? 1 : 0);
    }

    void appliesAcrossMonthAndYearEnds()
    {
        TMastery m;
        ApplyAnswer(m, QDate(2025, 12, 31), true);
        ApplyAnswer(m, QDate(2026, 1, 1), true);
        QCOMPARE(m.box, 2);
        // 2026-01-01 plus box 2's 2 days gives 2026-01-03.
        QCOMPARE(DueDate(m), QDate(2026, 1, 3));
        ApplyAnswer(m, QDate(2024, 2, 28), true); // a clock set back still moves up once
        QCOMPARE(m.box, 3);
        // 2024 is a leap year, so 2024-02-28 plus box 3's 4 days gives 2024-03-03.
        QCOMPARE(DueDate(m), QDate(2024, 3, 3));
    }

    void dueQuestionsComeMostOverdueFirst_data()
    {
        QTest::addColumn<int>("cap");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("all") << 100 << QList<int>{2, 5, 4, 1, 3};
        QTest::newRow("capped") << 3 << QList<int>{2, 5, 4};
        QTest::newRow("nothing") << 0 << QList<int>{};
    }

    void dueQuestionsComeMostOverdueFirst()
    {
        QFETCH(int, cap);
        QFETCH(QList<int>, expected);
        const QDate today = Day0.addDays(40);
        std::map<int, TMastery> all{
            {1, {.box = 0, .lastAnswer = today}},             // due today
            {2, {.box = 2, .lastAnswer = Day0.addDays(10)}},  // due day 12
            {3, {.box = 1, .lastAnswer = today.addDays(-1)}}, // due today
            {4, {.box = 5, .lastAnswer = Day0}},              // due day 16
            {5, {.box = 0, .lastAnswer = Day0.addDays(12)}},  // due day 12, id after 2
            {6, {.box = 3, .lastAnswer = today.addDays(-3)}}, // due tomorrow
            {7, {.box = 5, .lastAnswer = today}},             // due in 16 days
        };
        // Today is day 40. Questions 2 and 5 are due on day 12, and the tie goes to the lower id.
        // Question 4 follows on day 16, then 1 and 3, both due today. Questions 6 and 7 are not
        // yet due. A cap of 3 keeps the first three, and a cap of 0 keeps none.
        const std::vector<int> due = DueQuestions(all, today, cap);
        QCOMPARE(QList<int>(due.begin(), due.end()), expected);
        // The count ignores the cap: five questions are due.
        QCOMPARE(CountDue(all, today), 5);
    }
};

QTEST_APPLESS_MAIN(TestMastery)
#include "test_mastery.moc"
