/*
 * Holds one table that ties each number input to its caption, range, format, start value and
 * accessors into SessionInputs. MakeRows fills it once, NumberInputs keeps it for the whole run,
 * and RowOf or RowOfField finds a row by enum value or by control name. The text functions work
 * from that row: CaptionOf picks the language, InputName cleans the caption for a message,
 * ShownNumber applies the row's decimals, and RefusedInputMessage joins them and leaves the
 * wording to RefusedNumberMessage. The table has to follow the order of the NumberInput enum,
 * because RowOf uses the enum value as its index.
 */
#include "session/number_inputs.h"

#include "core/number_text.h"
#include "help/help_contexts.h"
#include "session/session_inputs.h"
#include "text/drawing_calendar_texts.h"
#include "text/gnomon_sheet_texts.h"
#include "text/many_lines_texts.h"
#include "text/photo_texts.h"
#include "text/wall_measure_texts.h"

#include <cmath>
#include <limits>

namespace {

// Stands for a value that does not exist yet: the start of the table cells and of the rod length,
// and what the rod length's getter gives while its optional is empty. NaN is unequal even to
// itself, so test for it with std::isfinite, as RefusedInputMessage does, not with ==.
constexpr double None = std::numeric_limits<double>::quiet_NaN();

// The ranges of the measured lines and of the equinox page, as their checks
// have always tested them.
const NumberRange TimeOfDay = Within(12, 11, true);
// From -180 to 180 with both ends allowed, for the two-line page and the many-line table.
const NumberRange LineAngleWithBounds = Within(0, 180, true);
// The same span without its ends, for the three-line page: 179.9 passes, 180 and -180 do not.
const NumberRange LineAngleInside = Within(0, 180, false);

// The null table is what sends CaptionOf to the tag; the row number is then not read.
CaptionRef Tag(int tag) { return {tag, nullptr, 0}; }
// Count is deduced so that a table of any length can be passed; it is not compared with row. Only
// a pointer to the table is kept, so the table has to outlive the rows.
template <int Count>
CaptionRef Row(const LangText (&table)[Count], int row) { return {0, table, row}; }

// Rows stand in the order of the NumberInput enum with none left out: an enum value added in the
// middle needs its row at the same place, or later lookups land on a neighbour. The two-line and
// three-line rows read and write the same T1, A1, T2 and A2 under the same document keys, so a
// value set through one page's row is what the other page's row returns.
std::vector<NumberInputRow> MakeRows()
{
    // The wall measurement starts from these defaults too: its latitude and longitude are the
    // dial's, and its UTC offset is worked out from the dial's zone meridian. A changed default
    // here moves the start of both pages.
    const TDialData d = DefaultDialData();
    const TEquinoxData e = DefaultEquinoxData();
    const DrawingOptions drawing = StartDrawingOptions();
    // The start sides of the rectangle are the initial values PhotoInputs gives itself.
    const PhotoInputs photo;
    using I = SessionInputs;
    using N = NumberInput;
    // The lambdas capture nothing, which lets them convert to the plain function pointers of
    // NumberInputRow. A setter stores v untested, so the range check comes first: the year's cast
    // to int loses nothing only when WholeNumbers has already refused fractions. Table cells have
    // null accessors, so test these before a call through a row. The equinox times exclude each
    // other: T1 and T2 lie more than 0.01 from 12, T3 less than 0.001, so 12.005 is refused for
    // all three.
    return {
        {N::Latitude, "EdLat", "hourLines", "latitude", Tag(30), Within(0, 90, true), "[-90, ... ,+90]", 8, 4,
         d.Latitude, IDH_HOUR_LINE_ANGLES, [](const I& i) { return i.DialData.Latitude; },
         [](I& i, double v) { i.DialData.Latitude = v; }},
        {N::Longitude, "EdLong", "hourLines", "longitude", Tag(31), Between(-180, 180), "[-180, ... ,+180]", 8, 4,
         d.Longitude, IDH_HOUR_LINE_ANGLES, [](const I& i) { return i.DialData.Longitude; },
         [](I& i, double v) { i.DialData.Longitude = v; }},
        {N::ZoneMeridian, "EdZon", "hourLines", "zoneMeridian", Tag(32), Between(-180, 180), "[-180, ... ,+180]", 8,
         4, d.ZoneMeridian, IDH_HOUR_LINE_ANGLES, [](const I& i) { return i.DialData.ZoneMeridian; },
         [](I& i, double v) { i.DialData.ZoneMeridian = v; }},
        {N::Declination, "EdDekl", "hourLines", "declination", Tag(38), Within(0, 180, true), "[-180, ... ,+180]", 8,
         4, d.Declination, IDH_HOUR_LINE_ANGLES, [](const I& i) { return i.DialData.Declination; },
         [](I& i, double v) { i.DialData.Declination = v; }},
        {N::Inclination, "EdInkl", "hourLines", "inclination", Tag(39), Within(90, 90, true), "[0, ... ,180]", 5, 3,
         d.Inclination, IDH_HOUR_LINE_ANGLES, [](const I& i) { return i.DialData.Inclination; },
         [](I& i, double v) { i.DialData.Inclination = v; }},

        {N::TwoLineTime1, "EZeit1", "measuredLines", "time1", Tag(110), TimeOfDay, "", 5, 3, d.T1,
         IDH_TWO_HOUR_LINES, [](const I& i) { return i.DialData.T1; }, [](I& i, double v) { i.DialData.T1 = v; }},
        {N::TwoLineAngle1, "EWi1", "measuredLines", "angle1", Tag(116), LineAngleWithBounds, "", 8, 4, d.A1,
         IDH_TWO_HOUR_LINES, [](const I& i) { return i.DialData.A1; }, [](I& i, double v) { i.DialData.A1 = v; }},
        {N::TwoLineTime2, "EZeit2", "measuredLines", "time2", Tag(112), TimeOfDay, "", 5, 3, d.T2,
         IDH_TWO_HOUR_LINES, [](const I& i) { return i.DialData.T2; }, [](I& i, double v) { i.DialData.T2 = v; }},
        {N::TwoLineAngle2, "EWi2", "measuredLines", "angle2", Tag(117), LineAngleWithBounds, "", 8, 4, d.A2,
         IDH_TWO_HOUR_LINES, [](const I& i) { return i.DialData.A2; }, [](I& i, double v) { i.DialData.A2 = v; }},
        {N::ThreeLineTime1, "EStLi1", "measuredLines", "time1", Tag(110), TimeOfDay, "", 6, 3, d.T1,
         IDH_THREE_HOUR_LINES, [](const I& i) { return i.DialData.T1; }, [](I& i, double v) { i.DialData.T1 = v; }},
        {N::ThreeLineAngle1, "EstWi1", "measuredLines", "angle1", Tag(116), LineAngleInside, "", 8, 4, d.A1,
         IDH_THREE_HOUR_LINES, [](const I& i) { return i.DialData.A1; }, [](I& i, double v) { i.DialData.A1 = v; }},
        {N::ThreeLineTime2, "EStLi2", "measuredLines", "time2", Tag(112), TimeOfDay, "", 6, 3, d.T2,
         IDH_THREE_HOUR_LINES, [](const I& i) { return i.DialData.T2; }, [](I& i, double v) { i.DialData.T2 = v; }},
        {N::ThreeLineAngle2, "EstWi2", "measuredLines", "angle2", Tag(117), LineAngleInside, "", 8, 4, d.A2,
         IDH_THREE_HOUR_LINES, [](const I& i) { return i.DialData.A2; }, [](I& i, double v) { i.DialData.A2 = v; }},
        {N::ThreeLineTime3, "EStLi3", "measuredLines", "time3", Tag(114), TimeOfDay, "", 6, 3, d.T3,
         IDH_THREE_HOUR_LINES, [](const I& i) { return i.DialData.T3; }, [](I& i, double v) { i.DialData.T3 = v; }},
        {N::ThreeLineAngle3, "EstWi3", "measuredLines", "angle3", Tag(118), LineAngleInside, "", 8, 4, d.A3,
         IDH_THREE_HOUR_LINES, [](const I& i) { return i.DialData.A3; }, [](I& i, double v) { i.DialData.A3 = v; }},

        {N::EquinoxTime1, "Et1", "equinoxes", "time1", Tag(110), AwayFrom(12, 0.01), "", 5, 3, e.T1,
         IDH_METHOD_EQUINOXES, [](const I& i) { return i.EquinoxData.T1; },
         [](I& i, double v) { i.EquinoxData.T1 = v; }},
        {N::EquinoxLength1, "Es1", "equinoxes", "length1", Tag(111), AwayFrom(0, 0.01), "", 8, 3, e.S1,
         IDH_METHOD_EQUINOXES, [](const I& i) { return i.EquinoxData.S1; },
         [](I& i, double v) { i.EquinoxData.S1 = v; }},
        {N::EquinoxTime2, "Et2", "equinoxes", "time2", Tag(112), AwayFrom(12, 0.01), "", 8, 4, e.T2,
         IDH_METHOD_EQUINOXES, [](const I& i) { return i.EquinoxData.T2; },
         [](I& i, double v) { i.EquinoxData.T2 = v; }},
        {N::EquinoxLength2, "Es2", "equinoxes", "length2", Tag(113), AwayFrom(0, 0.01), "", 8, 3, e.S2,
         IDH_METHOD_EQUINOXES, [](const I& i) { return i.EquinoxData.S2; },
         [](I& i, double v) { i.EquinoxData.S2 = v; }},
        {N::EquinoxTime3, "Et3", "equinoxes", "time3", Tag(114), Within(12, 0.001, false), "", 8, 4, e.T3,
         IDH_METHOD_EQUINOXES, [](const I& i) { return i.EquinoxData.T3; },
         [](I& i, double v) { i.EquinoxData.T3 = v; }},
        {N::EquinoxLength3, "Es3", "equinoxes", "length3", Tag(115), AnyNumber(), "", 8, 3, e.S3,
         IDH_METHOD_EQUINOXES, [](const I& i) { return i.EquinoxData.S3; },
         [](I& i, double v) { i.EquinoxData.S3 = v; }},
        {N::EquinoxAngle, "Emu", "equinoxes", "equinoctialAngle", Tag(27), Within(0, 89, false), "", 5, 3, e.Eps,
         IDH_METHOD_EQUINOXES, [](const I& i) { return i.EquinoxData.Eps; },
         [](I& i, double v) { i.EquinoxData.Eps = v; }},

        {N::ManyLineTime, "LsqTime", "", "", Row(ManyLinesTexts, ManyColumnTime), TimeOfDay, "", 8, 4, None,
         IDH_MANY_HOUR_LINES, nullptr, nullptr},
        {N::ManyLineAngle, "LsqAngle", "", "", Row(ManyLinesTexts, ManyColumnAngle), LineAngleWithBounds, "", 8, 4,
         None, IDH_MANY_HOUR_LINES, nullptr, nullptr},

        {N::FaceWidth, "DrawWidth", "drawing", "faceWidth", Row(DrawingTexts, DrawFaceWidth),
         Between(MinFaceSize, MaxFaceSize), "", 0, ExactDecimals, drawing.FaceWidth, IDH_DRAWING,
         [](const I& i) { return i.Drawing.FaceWidth; }, [](I& i, double v) { i.Drawing.FaceWidth = v; }},
        {N::FaceHeight, "DrawHeight", "drawing", "faceHeight", Row(DrawingTexts, DrawFaceHeight),
         Between(MinFaceSize, MaxFaceSize), "", 0, ExactDecimals, drawing.FaceHeight, IDH_DRAWING,
         [](const I& i) { return i.Drawing.FaceHeight; }, [](I& i, double v) { i.Drawing.FaceHeight = v; }},
        // The foot stays on the face: the session narrows these to the face's size.
        {N::FootX, "DrawFootX", "drawing", "footX", Row(DrawingTexts, DrawFootX), Between(0, MaxFaceSize), "", 0,
         ExactDecimals, drawing.Foot.X, IDH_DRAWING, [](const I& i) { return i.Drawing.Foot.X; },
         [](I& i, double v) { i.Drawing.Foot.X = v; }},
        {N::FootY, "DrawFootY", "drawing", "footY", Row(DrawingTexts, DrawFootY), Between(0, MaxFaceSize), "", 0,
         ExactDecimals, drawing.Foot.Y, IDH_DRAWING, [](const I& i) { return i.Drawing.Foot.Y; },
         [](I& i, double v) { i.Drawing.Foot.Y = v; }},
        {N::GnomonLength, "DrawGnomon", "drawing", "gnomonLength", Row(DrawingTexts, DrawGnomonLength),
         Between(MinGnomonLength, MaxGnomonLength), "", 0, ExactDecimals, drawing.GnomonLength, IDH_DRAWING,
         [](const I& i) { return i.Drawing.GnomonLength; }, [](I& i, double v) { i.Drawing.GnomonLength = v; }},
        {N::GnomonThickness, "DrawGnomonThickness", "drawing", "gnomonThickness", Row(GnomonTexts, GnoThicknessLabel),
         Between(0, MaxGnomonThickness), "", 0, ExactDecimals, drawing.GnomonThickness, IDH_DRAWING,
         [](const I& i) { return i.Drawing.GnomonThickness; }, [](I& i, double v) { i.Drawing.GnomonThickness = v; }},
        {N::PrintOverlap, "DrawOverlap", "drawing", "printOverlap", Row(CalendarTexts, CalOverlapLabel),
         Between(0, MaxPrintOverlap), "", 0, ExactDecimals, drawing.PrintOverlap, IDH_DRAWING,
         [](const I& i) { return i.Drawing.PrintOverlap; }, [](I& i, double v) { i.Drawing.PrintOverlap = v; }},
        {N::DrawingYear, "DrawYear", "drawing", "year", Row(CalendarTexts, CalYearLabel),
         WholeNumbers(FirstDrawingYear, LastDrawingYear), "", 0, 0, static_cast<double>(drawing.Calendar.Year),
         IDH_DRAWING, [](const I& i) { return static_cast<double>(i.Drawing.Calendar.Year); },
         [](I& i, double v) { i.Drawing.Calendar.Year = static_cast<int>(v); }},

        {N::MeasLatitude, "MeasLat", "wallMeasurement", "latitude", Row(WallMeasureTexts, MeasLatCaption),
         Within(0, 90, false), "", 0, ExactDecimals, d.Latitude, IDH_WALL_MEASURE, [](const I& i) { return i.Wall.Latitude; },
         [](I& i, double v) { i.Wall.Latitude = v; }},
        {N::MeasLongitude, "MeasLong", "wallMeasurement", "longitude", Row(WallMeasureTexts, MeasLongCaption),
         Between(-180, 180), "", 0, ExactDecimals, d.Longitude, IDH_WALL_MEASURE, [](const I& i) { return i.Wall.Longitude; },
         [](I& i, double v) { i.Wall.Longitude = v; }},
        {N::MeasUtcOffset, "MeasUtcOffset", "wallMeasurement", "utcOffset", Row(WallMeasureTexts, MeasUtcOffsetCaption),
         [] {
             // Between takes no step, so the range is finished in a lambda called on the spot. The
             // step admits quarter hours: 5.75 / 0.25 is 23 and passes, 5.8 / 0.25 is 23.2 and is
             // refused.
             NumberRange r = Between(-12, 14);
             r.Step = 0.25;
             return r;
         }(),
         "", 0, ExactDecimals, StartUtcOffset(d.ZoneMeridian), IDH_WALL_MEASURE,
         [](const I& i) { return i.Wall.UtcOffset; }, [](I& i, double v) { i.Wall.UtcOffset = v; }},
        {N::MeasRodLength, "MeasRodLength", "wallMeasurement", "rodLength", Row(WallMeasureTexts, MeasRodLengthCaption),
         Above(0), "", 0, ExactDecimals, None, IDH_WALL_MEASURE,
         [](const I& i) { return i.Wall.RodLength.value_or(None); }, [](I& i, double v) { i.Wall.RodLength = v; }},

        {N::PhotoRectWidth, "PhotoRectWidth", "photo", "rectangleWidth", Row(PhotoTexts, PhotoWidthCaption),
         Above(0, MaxRectangleSide), "", 0, ExactDecimals, photo.RectangleWidth, IDH_PHOTO,
         [](const I& i) { return i.Photo.RectangleWidth; }, [](I& i, double v) { i.Photo.RectangleWidth = v; }},
        {N::PhotoRectHeight, "PhotoRectHeight", "photo", "rectangleHeight", Row(PhotoTexts, PhotoHeightCaption),
         Above(0, MaxRectangleSide), "", 0, ExactDecimals, photo.RectangleHeight, IDH_PHOTO,
         [](const I& i) { return i.Photo.RectangleHeight; }, [](I& i, double v) { i.Photo.RectangleHeight = v; }},
        // The hours of the many-line table, which the measured lines go to.
        {N::PhotoHour, "PhotoHour", "", "", Row(PhotoTexts, PhotoColumnHour), TimeOfDay, "", 0, ExactDecimals, None,
         IDH_PHOTO, nullptr, nullptr},
        {N::PhotoX, "PhotoX", "", "", Row(PhotoTexts, PhotoColumnX), Between(0, MaxPhotoPixels), "", 0, ExactDecimals,
         None, IDH_PHOTO, nullptr, nullptr},
        {N::PhotoY, "PhotoY", "", "", Row(PhotoTexts, PhotoColumnY), Between(0, MaxPhotoPixels), "", 0, ExactDecimals,
         None, IDH_PHOTO, nullptr, nullptr},
    };
}

} // namespace

// A table, when there is one, wins over the tag, so a CaptionRef needs only one of the two filled
// in.
std::string CaptionOf(const CaptionRef& caption, Language language)
{
    if (caption.Table)
        return LangColumn(caption.Table[caption.Row], language);
    // Captions in the other language sit 2000 above the German ones: tag 30 is looked up as 30 for
    // German and as 2030 otherwise. A new tag needs its text at both numbers.
    return CaptionText(caption.Tag + (language == Language::German ? 0 : 2000));
}

// The rows are built on the first call and never changed afterwards, so references and pointers to
// them, such as those RowOf and RowOfField hand out, stay valid while the program runs. The rows
// copy the range constants above, so the first call belongs after static initialisation.
const std::vector<NumberInputRow>& NumberInputs()
{
    static const std::vector<NumberInputRow> rows = MakeRows();
    return rows;
}

// Longitude has the enum value 1 and so gets the second row. The at() throws std::out_of_range for
// a value past the table's end, but a row in the wrong place goes unnoticed: Id is not compared.
const NumberInputRow& RowOf(NumberInput input)
{
    return NumberInputs().at(static_cast<std::size_t>(input));
}

// Compares the whole name, case included, which matters here: the three-line page's times begin
// with "EStLi" and its angles with "EstWi". The first match is returned, so a new row needs a
// Field of its own.
const NumberInputRow* RowOfField(std::string_view field)
{
    for (const NumberInputRow& row : NumberInputs())
        if (field == row.Field)
            return &row;
    // Not an error in itself: the name may belong to a control that takes no number from this
    // table.
    return nullptr;
}

// Captions are written for controls, so FieldName takes out the '&' marks and a closing colon
// before a message uses them.
std::string InputName(NumberInput input, Language language)
{
    return FieldName(CaptionOf(RowOf(input).Caption, language));
}

// Rows with ExactDecimals keep every digit needed to read the value back; the others are rounded
// to their decimals, so a latitude of 48.13725 is shown with four and may differ from the stored
// value. The row's Width is not used here.
std::string ShownNumber(const NumberInputRow& row, double value)
{
    if (row.Decimals == ExactDecimals)
        return NumberText(value);
    std::string text = FormatFixed(0, row.Decimals, value);
    return text;
}

// The range is passed in, not taken from the row, because the session can narrow it: a foot is
// held to the face's present size while its row allows up to MaxFaceSize. The message should name
// the limit that was really tested.
std::string RefusedInputMessage(NumberInput input, std::string_view typed, const NumberCheck& check,
                                const NumberRange& range, std::optional<double> kept, Language language)
{
    const NumberInputRow& row = RowOf(input);
    // Both a missing value and the NaN of an input not yet filled in give an empty text, on which
    // RefusedNumberMessage leaves out its sentence about the value that stays.
    const std::string keptText = kept && std::isfinite(*kept) ? ShownNumber(row, *kept) : std::string();
    return RefusedNumberMessage(InputName(input, language), typed, check, range, keptText, language);
}
