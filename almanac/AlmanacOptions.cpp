/*
 * Turns a command line into one TRequest, or throws TUsageError at the first input it cannot take.
 * ParseArguments drives the work: the flags are parsed first, then read as output options, places
 * and dates, in that order, because the default first day is today in the first place's zone. The
 * parsers for angles, zones and dates give an empty optional for text that does not fit, and their
 * callers turn that into a message naming the flag, or the file and line. The places themselves
 * come from a CSV file, a settings file or single flags, and later steps rely on at least one
 * being there.
 */
#include "almanac/AlmanacOptions.h"

#include "app/Settings.h"
#include "calendar/NKUtils.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace almanac {

namespace {

// Since this does not return, callers can dereference an optional right after the `if` that
// refuses an empty one.
[[noreturn]] void Refuse(const QString& message) { throw TUsageError(message); }

// "59.33", "59:20", "59:20.5" with an optional sign, and the hemisphere
// letter that may follow; nothing for another text.
struct TAngle {
    // Negative only for a leading "-"; a hemisphere letter has not been applied yet.
    double Degrees = 0;
    // Upper case, or a null character when the text has no letter; the caller decides which
    // letters negate.
    QChar Hemisphere;
};
std::optional<TAngle> ParseAngle(const QString& text, const QString& letters) {
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*([+-]?)(\d{1,3}(?:\.\d+)?)(?::(\d{1,2}(?:\.\d+)?))?\s*([A-Za-zÖöÅåÄä]?)\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    TAngle a;
    a.Degrees = m.captured(2).toDouble();
    if (m.hasCaptured(3) && !m.captured(3).isEmpty()) {
        // Minutes go only with whole degrees: "59.5:20" would state the fraction twice and is
        // refused.
        if (m.captured(2).contains(QLatin1Char('.')))
            return std::nullopt;
        const double minutes = m.captured(3).toDouble();
        // Sixty minutes are refused, not carried over: "59:60" does not become 60 degrees.
        if (minutes >= 60)
            return std::nullopt;
        a.Degrees += minutes / 60;
    }
    // Upper-casing lets "59.33n" pass as well, and the callers then compare with one case only.
    const QString letter = m.captured(4).toUpper();
    if (!letter.isEmpty()) {
        // A sign and a letter together are refused, since "-33.87S" would otherwise be negated
        // twice and end up north.
        if (!letters.contains(letter) || !m.captured(1).isEmpty())
            return std::nullopt;
        a.Hemisphere = letter[0];
    }
    // The sign is applied after the minutes are added, so "-3:30" gives -3.5 and not -2.5. It is
    // read from the text and not from the number, so "-0:30" keeps its minus and gives -0.5.
    if (m.captured(1) == QLatin1String("-"))
        a.Degrees = -a.Degrees;
    return a;
}

QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// These three texts end the messages for flags and for lines of a places file alike. Keep them in
// step with what ParseLatitude, ParseLongitude and ParseZone take.
const QString kLatitudeForm = QStringLiteral("59.33, 59.33N, 33.87S, 59:20N; -90..90");
const QString kLongitudeForm = QStringLiteral("18.07, 18.07E, 70.67W, 18:04E; -180..180");
const QString kZoneForm = QStringLiteral("Europe/Stockholm, system, UTC, +01:00, -03:30");

// Builds a place from the three texts of a file's line; `where` is the file and line that open
// each message. The first bad text is the one reported, and the name is left for the caller to
// fill in.
TPlace PlaceOf(const QString& latText, const QString& lonText, const QString& zoneText,
               const QString& where) {
    TPlace p;
    const std::optional<double> lat = ParseLatitude(latText);
    if (!lat)
        Refuse(QCoreApplication::translate("almanac", "%1: latituden %2 är ingen latitud (till exempel %3)")
                   .arg(where, Quoted(latText), kLatitudeForm));
    const std::optional<double> lon = ParseLongitude(lonText);
    if (!lon)
        Refuse(QCoreApplication::translate("almanac", "%1: longituden %2 är ingen longitud (till exempel %3)")
                   .arg(where, Quoted(lonText), kLongitudeForm));
    const std::optional<TAlmanacZone> zone = ParseZone(zoneText);
    if (!zone)
        Refuse(QCoreApplication::translate("almanac", "%1: tidszonen %2 är okänd (till exempel %3)")
                   .arg(where, Quoted(zoneText), kZoneForm));
    p.Latitude = *lat;
    p.Longitude = *lon;
    p.Zone = *zone;
    return p;
}

// One CSV record of a line (RFC 4180 quoting; a quoted field does not run
// over the line's end here); nothing for a line whose quotes do not close.
std::optional<QStringList> CsvFields(const QString& line) {
    QStringList fields;
    QString field;
    // `wasQuoted` stays set from a field's opening quote to the next comma. It keeps the field
    // from being trimmed and rules out more text after the closing quote. So `"Malmö,
    // hamn",55.6,13.0,UTC` gives four fields, the first with its comma.
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Two quotes inside a quoted field stand for one; the extra step of `i` keeps the
                // second from being taken as the closing quote.
                if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty() && !wasQuoted) {
            // A quote opens a field only when nothing but blanks came before it, and those blanks
            // are dropped. Later in an unquoted field, as in `a"b`, it is an ordinary character.
            quoted = wasQuoted = true;
            field.clear();
        } else if (c == QLatin1Char(',')) {
            fields << (wasQuoted ? field : field.trimmed());
            field.clear();
            wasQuoted = false;
        } else {
            // After the closing quote only blanks may come before the comma: `"a"b` is refused.
            if (wasQuoted && !c.isSpace())
                return std::nullopt;
            field += c;
        }
    }
    if (quoted)
        return std::nullopt;
    // The last field has no comma after it to store it, so it is added here. A line ending in a
    // comma thereby gets a final empty field.
    fields << (wasQuoted ? field : field.trimmed());
    return fields;
}

// Reads the whole file and splits it into lines, whichever of the three line endings it uses.
// `what` names the kind of file at the start of the message.
QStringList FileLines(const QString& path, const QString& what) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Refuse(QCoreApplication::translate("almanac", "%1 %2 går inte att läsa: %3").arg(what, path, file.errorString()));
    const QByteArray data = file.readAll();
    // readAll() returns just the bytes it got, so only the error state tells a failed read from an
    // empty file.
    if (file.error() != QFileDevice::NoError)
        Refuse(QCoreApplication::translate("almanac", "%1 %2 går inte att läsa: %3").arg(what, path, file.errorString()));
    QString text = QString::fromUtf8(data);
    // The pair must be replaced before the lone "\r": the other way round each "\r\n" would become
    // two line ends, and the line numbers in messages would be wrong.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A line end closing the file leaves one empty entry after it, which is no line. An empty file
    // gives an empty list this way.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// The place and zone the window shows with a settings file.
TPlace PlaceOfSettings(const QString& path) {
    const QStringList lines = FileLines(path, QCoreApplication::translate("almanac", "Inställningsfilen"));
    const orbelin::WindowPlace w = orbelin::WindowPlaceOf(lines);
    TPlace p;
    p.Latitude = w.latitude;
    // The sign is turned because the settings count west as positive, while TPlace, like
    // ParseLongitude, counts east.
    p.Longitude = -static_cast<double>(w.longitude);
    if (w.systemZone) {
        const TAlmanacZone zone = TAlmanacZone::Iana(QTimeZone::systemTimeZoneId());
        if (!zone.IsValid())
            Refuse(QCoreApplication::translate("almanac", "%1 väljer systemets tidszon, men den är okänd här").arg(path));
        p.Zone = zone;
    } else {
        // The offset is in hours and becomes whole seconds: 5.5 gives 19800. Rounding keeps a
        // product that falls just below a whole second from losing that second.
        p.Zone = TAlmanacZone::Fixed(static_cast<int>(std::lround(w.zoneOffset * 3600)));
    }
    return p;
}

// The local date at an instant in a zone.
QDate TodayIn(const TAlmanacZone& zone, std::int64_t nowUtc) {
    // A day number with the time as its fraction; 25569 is the day of 1970-01-01, where `nowUtc`
    // is 0.
    const long double ut = 25569.0L + static_cast<long double>(nowUtc) / 86400.0L;
    // The offset is added before the fraction is cut off, so the day is the zone's and not UTC's.
    // At 23:30 UTC on 2025-12-31 `ut` is about 46022.98; one hour ahead makes it 46023.02, so the
    // day is 46023, 2026-01-01.
    const double localDay = std::floor(static_cast<double>(ut + zone.OffsetSecondsAt(ut) / 86400.0L));
    int y = 0, m = 0, d = 0;
    NKUtils::DecodeDate(localDay, y, m, d);
    return QDate(y, m, d);
}

// Turns the comma-separated names into TGroup bits: "moon, sun" gives gMoon | gSun. A repeated
// name changes nothing, names are compared with their case, and an empty entry, as in "moon,,sun",
// is refused like an unknown one.
unsigned ParseGroups(const QString& text) {
    static const struct {
        const char* name;
        unsigned group;
    } kGroups[] = {{"moon", gMoon},     {"sun", gSun},
                   {"twilight", gTwilight}, {"phases", gPhases},
                   {"illumination", gIllumination}};
    unsigned groups = 0;
    const QStringList names = text.split(QLatin1Char(','));
    for (const QString& raw : names) {
        const QString name = raw.trimmed();
        bool known = false;
        for (const auto& g : kGroups)
            if (name == QLatin1String(g.name)) {
                groups |= g.group;
                known = true;
            }
        if (!known)
            Refuse(QCoreApplication::translate("almanac", "--events: %1 är ingen händelsegrupp (moon, sun, twilight, phases, "
                      "illumination, kommaseparerade)")
                       .arg(Quoted(name)));
    }
    return groups;
}

} // namespace

// The letter S negates and N changes nothing, so "33.87S" gives -33.87.
std::optional<double> ParseLatitude(const QString& text) {
    const std::optional<TAngle> a = ParseAngle(text, QStringLiteral("NS"));
    if (!a)
        return std::nullopt;
    const double v = a->Hemisphere == QLatin1Char('S') ? -a->Degrees : a->Degrees;
    // Both poles are included. The limit is tested on the finished sum, so "90:30", which is 90.5,
    // is refused.
    if (!(v >= -90 && v <= 90))
        return std::nullopt;
    return v;
}

// Only W and V negate; E and "Ö" are accepted by ParseAngle and leave the value as it is. "70.67W"
// gives -70.67, and both -180 and 180 are allowed.
std::optional<double> ParseLongitude(const QString& text) {
    const std::optional<TAngle> a = ParseAngle(text, QStringLiteral("EWÖV"));
    if (!a)
        return std::nullopt;
    const bool west = a->Hemisphere == QLatin1Char('W') || a->Hemisphere == QChar(u'V');
    const double v = west ? -a->Degrees : a->Degrees;
    if (!(v >= -180 && v <= 180))
        return std::nullopt;
    return v;
}

// The forms are tried from the most specific to the most general. "UTC" and "system" also fit the
// pattern for database names, so they must be handled before it.
std::optional<TAlmanacZone> ParseZone(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (t == QLatin1String("UTC") || t == QLatin1String("Z") || t == QLatin1String("GMT"))
        return TAlmanacZone::Fixed(0);
    if (t == QLatin1String("system")) {
        // The system's own zone may not be known to the zone data; the caller then gets nothing,
        // as for an unknown name.
        const TAlmanacZone zone = TAlmanacZone::Iana(QTimeZone::systemTimeZoneId());
        if (!zone.IsValid())
            return std::nullopt;
        return zone;
    }
    static const QRegularExpression offset(QStringLiteral(R"(^([+-])(\d{2}):?(\d{2})$)"));
    const QRegularExpressionMatch m = offset.match(t);
    if (m.hasMatch()) {
        const int hours = m.captured(2).toInt(), minutes = m.captured(3).toInt();
        // The sign covers hours and minutes together: "-03:30" gives -(3 * 60 + 30) * 60 = -12600
        // seconds.
        const int seconds = (hours * 60 + minutes) * 60 * (m.captured(1) == QLatin1String("-") ? -1 : 1);
        // The limits are inclusive: "+14:00" is 50400 seconds and passes, "+14:01" does not.
        // Minutes are tested on their own, since "+01:75" would otherwise pass as 02:15.
        if (minutes >= 60 || seconds < -12 * 3600 || seconds > 14 * 3600)
            return std::nullopt;
        return TAlmanacZone::Fixed(seconds);
    }
    // Names of the tz database only: letters, digits and "/_+-".
    static const QRegularExpression name(QStringLiteral(R"(^[A-Za-z][A-Za-z0-9/_+-]*$)"));
    // Text outside the pattern is not looked up at all. An offset in an unsupported form, such as
    // "+1", also ends here, because a name must begin with a letter.
    if (!name.match(t).hasMatch())
        return std::nullopt;
    const TAlmanacZone zone = TAlmanacZone::Iana(t.toUtf8());
    if (!zone.IsValid())
        return std::nullopt;
    return zone;
}

// The pattern fixes the width of each part, and the conversion then checks that the day exists:
// "2026-02-30" fits the pattern but gives an invalid date. The years the engine covers are checked
// in DateOption.
std::optional<QDate> ParseDate(const QString& text) {
    static const QRegularExpression form(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}$)"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const QDate d = QDate::fromString(text, Qt::ISODate);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::vector<TPlace> ReadPlaces(const QString& path) {
    const QStringList lines = FileLines(path, QCoreApplication::translate("almanac", "Platsfilen"));
    std::vector<TPlace> places;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Counted from 1 and with blank lines included, so the number matches what an editor
        // shows.
        const QString where = QCoreApplication::translate("almanac", "%1, rad %2").arg(path).arg(i + 1);
        if (lines[i].trimmed().isEmpty())
            continue;
        const std::optional<QStringList> fields = CsvFields(lines[i]);
        if (!fields)
            Refuse(QCoreApplication::translate("almanac", "%1: citattecknen sluter inte").arg(where));
        // Only the file's first line can be a header. Case and spaces are ignored, so "Name, Lat,
        // Lon, Zone" is one too; further down the same text is read as a place and refused at its
        // latitude.
        if (i == 0 && fields->join(QLatin1Char(',')).toLower().remove(QLatin1Char(' ')) ==
                          QLatin1String("name,lat,lon,zone"))
            continue;
        // A decimal comma shows up here: an unquoted "59,33" makes two fields of one.
        if (fields->size() != 4)
            Refuse(QCoreApplication::translate("almanac", "%1: %2 fält, väntade 4 (namn,latitud,longitud,tidszon)")
                       .arg(where)
                       .arg(fields->size()));
        if ((*fields)[0].trimmed().isEmpty())
            Refuse(QCoreApplication::translate("almanac", "%1: platsen saknar namn").arg(where));
        TPlace p = PlaceOf((*fields)[1], (*fields)[2], (*fields)[3], where);
        p.Name = (*fields)[0];
        places.push_back(std::move(p));
    }
    // A file with only a header or blank lines is refused, so a returned list has at least one
    // place and callers may use front().
    if (places.empty())
        Refuse(QCoreApplication::translate("almanac", "%1: filen innehåller inga platser").arg(path));
    return places;
}

namespace {

// The options of a command line that parsed: whether one is given, and its value.
class TOptions {
public:
    // Names asked for here must have been added in ParseOrRefuse; QCommandLineParser warns about
    // others and treats them as not given.
    explicit TOptions(const QCommandLineParser& parser) : parser_(parser) {}
    bool Has(const char* name) const { return parser_.isSet(QString::fromLatin1(name)); }
    QString Value(const char* name) const { return parser_.value(QString::fromLatin1(name)); }

private:
    // A reference, so the parser must outlive this object; in ParseArguments both are locals and
    // the parser is declared first.
    const QCommandLineParser& parser_;
};

// The options that take a value. The list is used to register them, to find one whose value is
// missing and to refuse repeats, so a new one added here gets all three. Options without a value
// are registered by hand in ParseOrRefuse.
const QStringList kValued = {QStringLiteral("lat"),    QStringLiteral("lon"),
                             QStringLiteral("zone"),   QStringLiteral("settings"),
                             QStringLiteral("from"),   QStringLiteral("to"),
                             QStringLiteral("days"),   QStringLiteral("events"),
                             QStringLiteral("format"), QStringLiteral("output"),
                             QStringLiteral("places"), QStringLiteral("language"),
                             QStringLiteral("jobs")};

// Parses the arguments into parser, or refuses them with what is wrong.
void ParseOrRefuse(QCommandLineParser& parser, const QStringList& arguments) {
    // With this, "-lat 59.33" is read as --lat and not as the single letters l, a and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString& name : kValued)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    parser.addOption(QCommandLineOption(QStringLiteral("all-day-phases")));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringLiteral("version")));

    // parse() takes the first entry for the program's name and skips it. `arguments` comes without
    // one, so the first real flag would be lost unless a name were put in front.
    QStringList args{QStringLiteral("orbelin-almanac")};
    args += arguments;
    // parse() reports failure by returning false, whereas process() would print a message and end
    // the program; that is what lets the errors below become TUsageError.
    if (parser.parse(args))
        return;
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().front();
        Refuse(QCoreApplication::translate("almanac", "okänd flagga %1 (se --help)")
                   .arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
    }
    // The one other failure: a value-taking option at the end, without its value.
    for (const QString& name : kValued)
        if (arguments.back() == QStringLiteral("--") + name)
            Refuse(QCoreApplication::translate("almanac", "--%1 saknar sitt värde").arg(name));
    // Reached by failures the loop does not match, such as a last "-lat" written with one dash.
    Refuse(QCoreApplication::translate("almanac", "flaggorna går inte att läsa (se --help)"));
}

// The format, the language, the events, the output and the threads: they do
// not depend on the rest.
void ReadOutputOptions(const TOptions& o, TRequest& r) {
    // Options that are not given leave the defaults of TQuery and TRequest: the text format, every
    // event group, standard output and 0 jobs.
    TQuery& q = r.Query;
    if (o.Has("format")) {
        const QString f = o.Value("format");
        if (f == QLatin1String("text"))
            q.Format = TFormat::Text;
        else if (f == QLatin1String("csv"))
            q.Format = TFormat::Csv;
        else if (f == QLatin1String("json"))
            q.Format = TFormat::Json;
        else if (f == QLatin1String("ics"))
            q.Format = TFormat::Ics;
        else
            Refuse(QCoreApplication::translate("almanac", "--format: %1 är inget format (text, csv, json eller ics)").arg(Quoted(f)));
    }
    // Set here and not in TRequest, so a request for help or the version, which returns earlier,
    // has an empty Language.
    r.Language = QStringLiteral("sv");
    if (o.Has("language")) {
        r.Language = o.Value("language");
        if (r.Language != QLatin1String("sv") && r.Language != QLatin1String("en"))
            Refuse(QCoreApplication::translate("almanac", "--language: %1 är inget språk här (sv eller en)").arg(Quoted(r.Language)));
    }
    if (o.Has("events"))
        q.Groups = ParseGroups(o.Value("events"));
    q.AllDayPhases = o.Has("all-day-phases");
    if (o.Has("output")) {
        r.Output = o.Value("output");
        // An empty name is refused before "-" is turned into one, because an empty Output is how
        // Run knows to write to standard output.
        if (r.Output.isEmpty())
            Refuse(QCoreApplication::translate("almanac", "--output: ett filnamn behövs (\"-\" för standard ut)"));
        if (r.Output == QLatin1String("-"))
            r.Output.clear();
    }
    if (o.Has("jobs")) {
        bool ok = false;
        r.Jobs = o.Value("jobs").toInt(&ok);
        // `ok` is false for text that is not wholly a number, such as "4x". Zero is refused
        // although it is the field's default, where it stands for one thread per core.
        if (!ok || r.Jobs < 1 || r.Jobs > 1024)
            Refuse(QCoreApplication::translate("almanac", "--jobs: %1 är inget antal trådar (1..1024)").arg(Quoted(o.Value("jobs"))));
    }
}

// Called only when --zone is given, both for a place made of flags and to replace the zone of a
// settings file.
TAlmanacZone ZoneOption(const TOptions& o) {
    const std::optional<TAlmanacZone> zone = ParseZone(o.Value("zone"));
    if (!zone)
        Refuse(QCoreApplication::translate("almanac", "--zone: %1 är ingen känd tidszon (till exempel %2)")
                   .arg(Quoted(o.Value("zone")), kZoneForm));
    return *zone;
}

// The place of --lat, --lon and --zone.
TPlace PlaceOfOptions(const TOptions& o) {
    if (!o.Has("lat") || !o.Has("lon"))
        Refuse(QCoreApplication::translate("almanac", "platsen saknas: ge --lat och --lon (och --zone), --settings eller --places"));
    const std::optional<double> lat = ParseLatitude(o.Value("lat"));
    if (!lat)
        Refuse(QCoreApplication::translate("almanac", "--lat: %1 är ingen latitud (till exempel %2)")
                   .arg(Quoted(o.Value("lat")), kLatitudeForm));
    const std::optional<double> lon = ParseLongitude(o.Value("lon"));
    if (!lon)
        Refuse(QCoreApplication::translate("almanac", "--lon: %1 är ingen longitud (till exempel %2)")
                   .arg(Quoted(o.Value("lon")), kLongitudeForm));
    // There is no default zone: leaving it out is refused, not taken as UTC or the system's. The
    // place gets no name, so PlaceText shows its coordinates.
    if (!o.Has("zone"))
        Refuse(QCoreApplication::translate("almanac", "--zone saknas: ge platsens tidszon (till exempel %1)").arg(kZoneForm));
    TPlace p;
    p.Latitude = *lat;
    p.Longitude = *lon;
    p.Zone = ZoneOption(o);
    return p;
}

// The place or places: a file of places, a settings file, or the options.
void ReadPlaceOptions(const TOptions& o, TRequest& r) {
    // Picks one source, --places before --settings before the single flags, and refuses flags that
    // would compete with it. Afterwards r.Places is not empty, which ReadSpan and ParseArguments
    // depend on.
    if (o.Has("places")) {
        for (const char* other : {"lat", "lon", "zone", "settings"})
            if (o.Has(other))
                Refuse(QCoreApplication::translate("almanac", "--places går inte att kombinera med --%1: filen ger platser och tidszoner")
                           .arg(QLatin1String(other)));
        r.Places = ReadPlaces(o.Value("places"));
        // Set by the flag and not by the count, so a file with a single place is also written with
        // rows tagged by place.
        r.Query.ManyPlaces = true;
    } else if (o.Has("settings")) {
        for (const char* other : {"lat", "lon"})
            if (o.Has(other))
                Refuse(QCoreApplication::translate("almanac", "--settings går inte att kombinera med --%1: filen ger platsen")
                           .arg(QLatin1String(other)));
        TPlace p = PlaceOfSettings(o.Value("settings"));
        // --zone may go with --settings: it replaces the file's zone and keeps its coordinates.
        if (o.Has("zone"))
            p.Zone = ZoneOption(o);
        r.Places.push_back(p);
    } else {
        r.Places.push_back(PlaceOfOptions(o));
    }
}

QDate DateOption(const TOptions& o, const char* name) {
    const std::optional<QDate> d = ParseDate(o.Value(name));
    if (!d)
        Refuse(QCoreApplication::translate("almanac", "--%1: %2 är inget datum (ÅÅÅÅ-MM-DD, till exempel 2026-12-24)")
                   .arg(QLatin1String(name), Quoted(o.Value(name))));
    // Both end years count in full, from 1600-01-01 to 2999-12-31.
    if (d->year() < kFirstYear || d->year() > kLastYear)
        Refuse(QCoreApplication::translate("almanac", "--%1: %2 ligger utanför åren %3–%4 som beräkningarna gäller för")
                   .arg(QLatin1String(name), d->toString(Qt::ISODate))
                   .arg(kFirstYear)
                   .arg(kLastYear));
    return *d;
}

// The span of local dates: from --from (today in the first place's zone),
// to --to or for --days.
void ReadSpan(const TOptions& o, std::int64_t nowUtc, TRequest& r) {
    TQuery& q = r.Query;
    if (o.Has("to") && o.Has("days"))
        Refuse(QCoreApplication::translate("almanac", "--to och --days går inte att kombinera: ge antingen slutdatum eller antal dagar"));
    // Needs r.Places filled, since "today" can differ between zones; with many places the first
    // one's date is used for all of them.
    q.From = o.Has("from") ? DateOption(o, "from") : TodayIn(r.Places.front().Zone, nowUtc);
    if (o.Has("to")) {
        q.To = DateOption(o, "to");
    } else if (o.Has("days")) {
        bool ok = false;
        const qint64 n = o.Value("days").toLongLong(&ok);
        // A coarse limit of 366 * 1000 = 366000 days that keeps the sum below small; the exact
        // limit in years is tested at the end.
        if (!ok || n < 1 || n > 366 * kMaxSpanYears)
            Refuse(QCoreApplication::translate("almanac", "--days: %1 är inget antal dagar (1 till och med %2)")
                       .arg(Quoted(o.Value("days")))
                       .arg(366 * kMaxSpanYears));
        // The first day counts, hence the 1 taken off: three days from 2026-12-24 end on
        // 2026-12-26.
        q.To = q.From.addDays(n - 1);
    } else {
        q.To = q.From;
    }
    // DateOption has already checked a given --from, so this can only fail for today's date.
    if (q.From.year() < kFirstYear || q.From.year() > kLastYear)
        Refuse(QCoreApplication::translate("almanac", "dagens datum %1 ligger utanför åren %2–%3; ge --from")
                   .arg(q.From.toString(Qt::ISODate))
                   .arg(kFirstYear)
                   .arg(kLastYear));
    // Likewise only --days can get here with a late end: two days from 2999-12-31 would end in the
    // year 3000.
    if (q.To.year() > kLastYear)
        Refuse(QCoreApplication::translate("almanac", "--days: perioden slutar %1, efter år %2 som beräkningarna gäller för")
                   .arg(q.To.toString(Qt::ISODate))
                   .arg(kLastYear));
    if (q.From > q.To)
        Refuse(QCoreApplication::translate("almanac", "--from %1 ligger efter --to %2")
                   .arg(q.From.toString(Qt::ISODate), q.To.toString(Qt::ISODate)));
    // Measured by the calendar and not in days. From 1600-01-01 the last end allowed is
    // 2599-12-31, which is 365243 days; --days 366000 passes the coarse limit but is refused here.
    if (q.From.addYears(kMaxSpanYears) <= q.To)
        Refuse(QCoreApplication::translate("almanac", "perioden %1 – %2 är längre än %3 år")
                   .arg(q.From.toString(Qt::ISODate), q.To.toString(Qt::ISODate))
                   .arg(kMaxSpanYears));
}

} // namespace

TRequest ParseArguments(const QStringList& arguments, std::int64_t nowUtc,
                        const std::optional<QString>& sourceDateEpoch) {
    QCommandLineParser parser;
    ParseOrRefuse(parser, arguments);
    TRequest r;
    // Help and version return before the other checks, so they work without a place or with a bad
    // date, though an unknown flag has already been refused. Places is then empty, and the caller
    // must look at these two fields first.
    if (parser.isSet(QStringLiteral("help"))) {
        r.Help = true;
        return r;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        r.Version = true;
        return r;
    }
    if (!parser.positionalArguments().isEmpty())
        Refuse(QCoreApplication::translate("almanac", "okänt argument %1: alla värden ges med flaggor (se --help)")
                   .arg(Quoted(parser.positionalArguments().front())));
    // The parser would quietly use the last of several values, so a repeat is refused. Flags
    // without a value may be repeated.
    for (const QString& name : kValued)
        if (parser.values(name).size() > 1)
            Refuse(QCoreApplication::translate("almanac", "--%1 är given mer än en gång").arg(name));
    const TOptions options(parser);
    // The order matters: ReadSpan needs the first place's zone, and the calendar name below needs
    // both the places and the dates.
    ReadOutputOptions(options, r);
    ReadPlaceOptions(options, r);
    ReadSpan(options, nowUtc, r);

    TQuery& q = r.Query;
    // The calendar's time stamp: SOURCE_DATE_EPOCH makes files reproducible.
    q.Stamp = nowUtc;
    if (sourceDateEpoch) {
        // At most 12 digits, which always fit in 64 bits, so the conversion below cannot overflow.
        // A sign, a blank or an empty variable is refused. Only the stamp is replaced: the default
        // first day still comes from `nowUtc`.
        static const QRegularExpression digits(QStringLiteral(R"(^\d{1,12}$)"));
        if (!digits.match(*sourceDateEpoch).hasMatch())
            Refuse(QCoreApplication::translate("almanac", "SOURCE_DATE_EPOCH: %1 är inga sekunder sedan 1970-01-01")
                       .arg(Quoted(*sourceDateEpoch)));
        q.Stamp = sourceDateEpoch->toLongLong();
    }
    const QString what = q.ManyPlaces ? QCoreApplication::translate("almanac", "platser: %1")
                                            .arg(r.Places.size())
                                      : PlaceText(r.Places.front());
    q.CalendarName = CalendarName(what, q.From, q.To);
    return r;
}

// The lines join into one literal, and that whole text is the key translate() looks up. Changing
// any line means changing the source text in the translation too, or the Swedish text is shown in
// every language.
QString HelpText() {
    return QCoreApplication::translate("almanac", 
        "Användning: orbelin-almanac --lat LAT --lon LON --zone ZON [FLAGGOR]\n"
        "        eller: orbelin-almanac --settings obpref.ini [FLAGGOR]\n"
        "        eller: orbelin-almanac --places PLATSER.csv [FLAGGOR]\n"
        "Skriver månens och solens uppgång, nedgång och högsta punkt, gryning och\n"
        "skymning, månens faser, belysning och avstånd för varje dag på en plats.\n"
        "\n"
        "Plats och tidszon:\n"
        "  --lat LAT          latitud: 59.33, 59.33N, 33.87S eller 59:20N\n"
        "  --lon LON          longitud, öster positiv: 18.07, 18.07E, 70.67W, 18:04E\n"
        "  --zone ZON         Europe/Stockholm, system, UTC eller +01:00, -03:30\n"
        "  --settings FIL     plats och tidszon ur fönstrets obpref.ini\n"
        "  --places FIL       många platser, CSV: namn,latitud,longitud,tidszon\n"
        "\n"
        "Dagar (lokala datum, ÅÅÅÅ-MM-DD):\n"
        "  --from DATUM       första dagen (annars i dag i tidszonen)\n"
        "  --to DATUM         sista dagen, medräknad\n"
        "  --days N           antal dagar från första dagen\n"
        "\n"
        "Utdata:\n"
        "  --events LISTA     moon,sun,twilight,phases,illumination (alla om ej givet)\n"
        "  --format FORMAT    text (tabell), csv, json eller ics (iCalendar)\n"
        "  --all-day-phases   ics: faserna som heldagshändelser\n"
        "  --output FIL       skriv till FIL (helt eller inte alls) i stället för ut\n"
        "  --language SPRÅK   sv eller en, för text och ics\n"
        "  --jobs N           räkna på N trådar (annars en per kärna)\n"
        "  -h, --help         visa den här hjälpen\n"
        "  --version          visa versionen\n"
        "\n"
        "Slutstatus: 0 klart, 1 beräkning eller skrivning misslyckades, 2 fel i\n"
        "indata. Tiderna är lokal tid med den förskjutning som gäller vid händelsen.\n");
}

// ORBELIN_VERSION must be defined as a string literal when this is compiled, as QStringLiteral
// takes nothing else.
QString VersionText() {
    return QStringLiteral("orbelin-almanac (Orbelin) %1\n").arg(QStringLiteral(ORBELIN_VERSION));
}

} // namespace almanac
