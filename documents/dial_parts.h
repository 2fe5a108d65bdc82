// The parts of a dial document that the window's pages and windows keep,
// and the values each holds. A new page adds its schema here and to
// DialPartSchemas; its window code writes and reads the values (see
// gui/shared/document_part.h).
#pragma once

#include "documents/dial_document.h"

#include <vector>

// The hour-line page: place, dial type and angles, longitude correction,
// hour range and interval.
extern const PartSchema HourLinesSchema;
// The drawing window's options; kept by the hour-line page, so that they
// are in the document even when the window was never opened.
extern const PartSchema DrawingSchema;
// The measured hour lines of the two- and three-line pages, which share
// their first two lines.
extern const PartSchema MeasuredLinesSchema;
// The inputs of the method of equinoxes.
extern const PartSchema EquinoxSchema;
// The many-line page's lines, each with whether it takes part in the fit.
extern const PartSchema ManyLinesSchema;
// The wall measurement's clock (its "utcOffset": a number of hours, or a
// time zone's id), method and readings, as typed; its place is the hour-line
// page's.
extern const PartSchema WallMeasurementSchema;
// The photo of a dial: its file, the rectangle's sides and the marked
// points, each with its kind (in the order of PhotoPointKind), hour, x and y.
extern const PartSchema PhotoSchema;

// The most rows a document's table may fill; far above any dial's.
inline constexpr int MaxDocumentRows = 1000;

// Every part this version knows.
const std::vector<const PartSchema*>& DialPartSchemas();

// The texts of the dial type choice, in the order of the page's choice.
extern const std::vector<std::string> DialTypeChoices;
// The texts of the drawing's choices, in the order of their enums
// (DrawingTime, AnalemmaPart, DateLineSet, OldHourCount).
extern const std::vector<std::string> DrawingTimeChoices;
extern const std::vector<std::string> AnalemmaChoices;
extern const std::vector<std::string> DateLineChoices;
extern const std::vector<std::string> OldHourChoices;
// The wall measurement's methods, in the order of ShadowMethod.
extern const std::vector<std::string> ShadowMethodChoices;
// The kinds of a marked point, in the order of PhotoPointKind.
extern const std::vector<std::string> PhotoPointChoices;
