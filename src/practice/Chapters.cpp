#include "Chapters.h"

#include "Db.h"

#include <array>

namespace {

// Entry k is chapter k; the counts in brackets are part of the text, not taken from the bank.
const std::array<const char16_t*, ChapterCount + 1> ChapterEntries = {
    u"所有试题顺序练习(1177题)",
    u"一.道路交通安全法律、法规和规章(360题)",
    u"二.交通信号及含义(229题)",
    u"三.安全行车、文明驾驶知识(237题)",
    u"四.恶劣气象和复杂道路条件下的安全驾驶知识(100题)",
    u"五.紧急情况时临危处置知识(142题)",
    u"六.机动车构造和安全装置、检查和维护基本知识(60题)",
    u"七.事故后的自救、急救，以及常见危险化学品等知识(49题)",
};

// 科目四's chapters, whose counts are read from its bank.
const std::array<const char16_t*, ChapterCount> SubjectFourChapters = {
    u"一.违法行为综合判断与案例分析",       u"二.安全行车常识",
    u"三.常见交通标志、标线和交通手势辨识", u"四.驾驶职业道德和文明驾驶常识",
    u"五.恶劣气候和复杂道路条件下驾驶常识", u"六.紧急情况下避险常识",
    u"七.交通事故救护及常见危化品处置常识",
};

bool SubjectOneOnScreen()
{
    return db::CurrentSubject() == db::TSubject::One;
}

} // namespace

QString ChapterEntry(int k)
{
    return QString::fromUtf16(ChapterEntries.at(k));
}

QString ChapterEntryOnScreen(int k)
{
    if (SubjectOneOnScreen())
        return ChapterEntry(k);
    if (k == 0)
        return QStringLiteral("所有试题顺序练习(%1题)").arg(db::CountQuestions(QString()));
    return QStringLiteral("%1(%2题)")
        .arg(ChapterName(k))
        .arg(db::CountQuestions(QStringLiteral("where chapter=%1").arg(k)));
}

QString ChapterName(int k)
{
    if (!SubjectOneOnScreen())
        return QString::fromUtf16(SubjectFourChapters.at(k - 1));
    // 科目一's entries carry the count of the full bank in brackets.
    QString entry = ChapterEntry(k);
    return entry.left(entry.lastIndexOf(u'('));
}
