/*
 * Turns a typed day into a month and day, and back into text, in German or English. ReadDayOfYear
 * tidies the spaces and tries four patterns; month names go through MonthOfName, and each match
 * ends in Checked, which lets through only days that exist in the given year. Names come from one
 * text row per language, where a month's place is its number. Refused input gives an empty
 * optional, for which RefusedDayMessage builds the text to show.
 */
#include "session/date_reader.h"

#include "text/input_texts.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

// Empty parts are dropped because a doubled space would otherwise shift the later months by one,
// and an empty abbreviation would match any name in MonthOfName.
QStringList Words(int row, Language language)
{
    return QString::fromStdString(TextOf(InputTexts, row, language)).split(' ', Qt::SkipEmptyParts);
}

// 1..12 for a month's name or its beginning of three letters or more, in
// either language; 0 for anything else.
int MonthOfName(const QString& typed)
{
    QString name = typed.toLower();
    name.replace(QStringLiteral("ae"), QStringLiteral("ä"));
    if (name.endsWith('.'))
        name.chop(1);
    if (name.size() < 3)
        return 0;
    for (const Language language : {Language::German, Language::English}) {
        const QStringList months = Words(InMonthNames, language);
        for (int month = 0; month < months.size(); ++month)
            if (months[month].toLower().startsWith(name))
                return month + 1;
    }
    // "Marz", "Sept" and the like: an abbreviation and a letter more.
    if (name.size() > 4)
        return 0;
    // The test runs the other way round here: the typed name must begin with the abbreviation, so
    // "marz" is found through "mar".
    for (const Language language : {Language::German, Language::English}) {
        const QStringList months = Words(InMonthAbbreviations, language);
        for (int month = 0; month < months.size(); ++month)
            if (name.startsWith(months[month].toLower()))
                return month + 1;
    }
    return 0;
}

std::optional<DayOfYear> Checked(int month, int day, int year)
{
    // The 0 that MonthOfName gives for an unknown name is refused here. The year decides February
    // 29: accepted in 2024, refused in 2023.
    if (month < 1 || month > 12 || !QDate(year, month, day).isValid())
        return std::nullopt;
    return DayOfYear{month, day};
}

} // namespace

std::optional<DayOfYear> ReadDayOfYear(std::string_view text, int year)
{
    const QString typed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).simplified();
    static const QRegularExpression dayMonth(QStringLiteral("^(\\d{1,2})\\.\\s*(\\d{1,2})\\.?$"));
    static const QRegularExpression monthDay(QStringLiteral("^(\\d{1,2})\\s*/\\s*(\\d{1,2})$"));
    static const QRegularExpression dayName(QStringLiteral("^(\\d{1,2})\\.?\\s*(\\p{L}+\\.?)$"));
    static const QRegularExpression nameDay(QStringLiteral("^(\\p{L}+\\.?)\\s*(\\d{1,2})(?:st|nd|rd|th)?\\.?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The first pattern that fits decides and no other reading is tried: "13/2" means month 13 and
    // is refused, not turned into 13 February.
    if (const auto m = dayMonth.match(typed); m.hasMatch())
        return Checked(m.captured(2).toInt(), m.captured(1).toInt(), year);
    if (const auto m = monthDay.match(typed); m.hasMatch())
        return Checked(m.captured(1).toInt(), m.captured(2).toInt(), year);
    if (const auto m = dayName.match(typed); m.hasMatch())
        return Checked(MonthOfName(m.captured(2)), m.captured(1).toInt(), year);
    if (const auto m = nameDay.match(typed); m.hasMatch())
        return Checked(MonthOfName(m.captured(1)), m.captured(2).toInt(), year);
    return std::nullopt;
}

std::string DayOfYearText(DayOfYear day, Language language)
{
    const QStringList months = Words(InMonthNames, language);
    // value() gives an empty name for a month outside 1..12, where plain indexing would be out of
    // bounds.
    const QString month = months.value(day.Month - 1);
    const QString text = language == Language::German ? QStringLiteral("%1. %2").arg(day.Day).arg(month)
                                                      : QStringLiteral("%1 %2").arg(month).arg(day.Day);
    return text.toStdString();
}

std::string RefusedDayMessage(const std::string& fieldName, std::string_view typed, int year, Language language)
{
    return FillIn(TextOf(InputTexts, InMsgDate, language),
                  {fieldName, std::string(typed), std::to_string(year), TextOf(InputTexts, InDateExample, language)});
}
