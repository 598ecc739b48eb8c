// Any bytes as obpref.ini: the lines read from them and repaired always give
// start-up values inside their lists and a zone offset inside -12 .. +13.5.
#include "app/Places.h"
#include "app/Settings.h"
#include "platform/LineStore.h"

#include <cstdint>
#include <cstdlib>

namespace {
void check(bool ok) {
    if (!ok)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A read refuses a file of too many lines or bytes before building them.
    const qsizetype counted = platform::LineStore::CountLines(bytes);
    if (counted > platform::LineStore::kMaxLines || size > platform::LineStore::kMaxFileSize)
        return 0;
    QStringList lines = platform::LineStore::SplitLines(bytes);
    const qsizetype read = lines.size();
    // The count that bounds a read agrees with the lines a read builds.
    check(counted == read);
    const QStringList before = lines;
    const orbelin::StartupValues v = orbelin::RepairSettings(lines);

    check(lines.size() == std::max<qsizetype>(read, 12));
    for (qsizetype i = 12; i < read; ++i)
        check(lines[i] == before[i]); // extra lines kept as they are
    check(v.lat1Index >= 0 && v.lat1Index < 180);
    check(v.long1Index >= 0 && v.long1Index < 362);
    check(v.lat2Index >= 0 && v.lat2Index < 100);
    check(v.long2Index >= 0 && v.long2Index < 100);
    check(v.zoneIndex >= 0 && v.zoneIndex <= 25); // 25: the system's zone
    const double stored = v.zoneHours + v.summerHour;
    check(stored >= -12 && stored <= 14);
    using namespace orbelin::settings;
    if (v.zoneIndex < 25) {
        const double offset = orbelin::ZoneOffset(v.zoneIndex, lines[kSummer], lines[kHalfHour]);
        check(offset >= -12 && offset <= 13.5);
    }

    // Repairing again changes nothing; writing and reading back keeps the lines.
    QStringList again = lines;
    orbelin::RepairSettings(again);
    check(again == lines);
    check(platform::LineStore::SplitLines(platform::LineStore::JoinLines(lines)) == lines);
    return 0;
}
