/*
 * Test helpers that open a bank file directly under a key to run statements, list learner rows as
 * text lines and run an integrity check. They also read and write raw file bytes and build score
 * rows and a practice question set. TRawBank keeps one connection for the life of a call. On any
 * failure it throws std::runtime_error carrying the statement or path and the library's message.
 */
#include "BankFiles.h"

#include "Fixture.h"

#include <QFile>
#include <sqlcipher/sqlite3.h>
#include <stdexcept>

namespace robust {
namespace {

// One connection under a key, closed on every way out.
class TRawBank
{
public:
    TRawBank(const QString& path, const QByteArray& key)
    {
        // The file is opened without the create flag, so a missing file fails here rather than
        // producing a new bank.
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK)
            Fail("open " + path.toUtf8());
        sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
    }
    ~TRawBank() { sqlite3_close(db); }
    TRawBank(const TRawBank&) = delete;
    TRawBank& operator=(const TRawBank&) = delete;

    void Exec(const QByteArray& sql)
    {
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            Fail(sql);
    }

    // Each row becomes one line: the prefix, then every column's text, joined by spaces. For
    // example, "score 2 95 2024-03-02 09:00:00".
    QStringList Rows(const char* sql, const QString& prefix)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            Fail(sql);
        QStringList rows;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            QStringList values{prefix};
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                values << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
            rows << values.join(QLatin1Char(' '));
        }
        // The statement is finalised before the check, so it is released even when Fail throws.
        sqlite3_finalize(stmt);
        // A step that ends in an error rather than SQLITE_DONE throws, and the rows read so far
        // are lost.
        if (rc != SQLITE_DONE)
            Fail(sql);
        return rows;
    }

private:
    [[noreturn]] void Fail(const QByteArray& what)
    {
        throw std::runtime_error((what + ": " + sqlite3_errmsg(db)).toStdString());
    }
    sqlite3* db = nullptr;
};

} // namespace

void ExecOnBank(const QString& path, const QByteArray& sql, const QByteArray& key)
{
    // The temporary lives to the end of the full expression, so the connection closes right after
    // Exec returns or throws.
    TRawBank(path, key).Exec(sql);
}

QStringList LearnerData(const QString& path)
{
    TRawBank bank(path, BankKey);
    // Ids are cast so that "10" sorts after "9". Marked rows come first, then scores.
    return bank.Rows("SELECT id FROM examdata WHERE iserror=1 ORDER BY CAST(id AS INTEGER)",
                     QStringLiteral("mark")) +
           bank.Rows("SELECT id, score, dateline FROM scoredata ORDER BY id",
                     QStringLiteral("score"));
}

QStringList AnswerRecord(const QString& path)
{
    return TRawBank(path, BankKey)
        .Rows("SELECT qid FROM answerlog ORDER BY id", QStringLiteral("answer"));
}

QString IntegrityCheck(const QString& path)
{
    // A connection that may write, so that a journal left by a killed writer is rolled back first.
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_key(db, BankKey.constData(), static_cast<int>(BankKey.size()));
    sqlite3_stmt* stmt = nullptr;
    QString result = QString::fromUtf8(sqlite3_errmsg(db));
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

void StoreThreeScores(const QString& path)
{
    // Three rows with distinct scores and successive dates.
    ExecOnBank(path, "INSERT INTO scoredata(score, dateline) VALUES(70, '2024-03-01 09:00:00');"
                     "INSERT INTO scoredata(score, dateline) VALUES(95, '2024-03-02 09:00:00');"
                     "INSERT INTO scoredata(score, dateline) VALUES(88, '2024-03-03 09:00:00');");
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure as well as a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

std::vector<bank::TQuestion> PracticeBank(int n)
{
    std::vector<bank::TQuestion> questions;
    for (int id = 1; id <= n; ++id) {
        // The second argument cycles through 1 to 7 as the id rises.
        bank::TQuestion q = fixture::ChoiceQuestion(id, 1 + (id - 1) % 7);
        q.title += QStringLiteral("遇到这种情况时，驾驶人应当先观察后方来车，再减速靠右停车。");
        // Every seventh question is marked, so a bank of n questions has n / 7 marks.
        q.iserror = id % 7 == 0 ? 1 : 0;
        questions.push_back(std::move(q));
    }
    return questions;
}

} // namespace robust
