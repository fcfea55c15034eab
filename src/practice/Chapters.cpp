#include "Chapters.h"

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

} // namespace

QString ChapterEntry(int k)
{
    return QString::fromUtf16(ChapterEntries.at(k));
}
