/*
 * Holds the German and English wording for measuring a dial's hour lines on a photograph. The
 * texts follow the user's path: four corners, S and points on hour lines are marked, unusable
 * marks are refused with a reason, the lines are measured as angles at S, and the result can go to
 * the table of many hour lines. The corner messages all rest on one order, clockwise from the top
 * left, which the tooltips repeat, so a change of that order touches the names, messages and
 * tooltips together. Texts are reached by position, which ties this table to the enum in the
 * header.
 */
#include "text/photo_texts.h"

const LangText PhotoTexts[PhotoTextCount] = {
    {"0", "die Ecke oben links", "the top-left corner"},
    {"1", "die Ecke oben rechts", "the top-right corner"},
    {"2", "die Ecke unten rechts", "the bottom-right corner"},
    {"3", "die Ecke unten links", "the bottom-left corner"},
    {"4", "der Schnittpunkt S", "the meeting point S"},
    {"5", "Punkt %1 der Stundenlinie %2 h", "point %1 of the hour line %2 h"},
    {"6",
     "%1 Ecken sind markiert. Das Rechteck braucht genau vier: oben links, oben rechts, unten rechts, unten links.",
     "%1 corners are marked. The rectangle needs exactly four: top left, top right, bottom right, bottom left."},
    {"7",
     "Außerhalb des Fotos: %1. Jeder Punkt muss im Foto liegen, x von 0 bis %2 und y von 0 bis %3 Pixel.",
     "Outside the photo: %1. Every point must lie within the photo, x from 0 to %2 and y from 0 to %3 pixels."},
    {"8",
     "Breite und Höhe des Rechtecks müssen größer als 0 und höchstens %3 mm sein, und keine darf mehr als %4-mal "
     "so groß wie die andere sein (eingegeben: %1 × %2 mm).",
     "The rectangle's width and height must be greater than 0 and at most %3 mm, and neither may be more than %4 "
     "times the other (entered: %1 × %2 mm)."},
    {"9",
     "Drei Ecken liegen auf einer Linie: %1 und ihre beiden Nachbarecken. Die vier Ecken müssen ein Viereck "
     "bilden, in dem keine drei auf einer Linie liegen.",
     "Three corners lie on one line: %1 and its two neighbours. The four corners must make a quadrilateral with "
     "no three of them on one line."},
    {"10",
     "Die Ecken sind in falscher Reihenfolge: das Viereck überkreuzt sich oder hat eine einspringende Ecke. "
     "Markieren Sie sie der Reihe nach oben links, oben rechts, unten rechts, unten links, so dass ein konvexes "
     "Viereck entsteht.",
     "The corners are in the wrong order: the quadrilateral crosses over or has a dent. Mark them in turn top "
     "left, top right, bottom right, bottom left, so that they make a convex quadrilateral."},
    {"11",
     "Die Ecken laufen im Foto gegen den Uhrzeigersinn: das ergäbe das Spiegelbild des Rechtecks. Markieren Sie "
     "sie im Uhrzeigersinn: oben links, oben rechts, unten rechts, unten links, von vorn auf die Wand gesehen.",
     "The corners run counterclockwise in the photo, which gives the rectangle's mirror image. Mark them "
     "clockwise: top left, top right, bottom right, bottom left, as one faces the wall."},
    {"12",
     "Die erste Ecke ist nicht die obere linke: das Rechteck käme gedreht heraus. Beginnen Sie oben links und "
     "fahren Sie im Uhrzeigersinn fort (oben rechts, unten rechts, unten links); das Foto muss aufrecht stehen.",
     "The first corner is not the top-left one, so the rectangle would come out turned. Start at the top left "
     "and go on clockwise (top right, bottom right, bottom left); the photo must be upright."},
    {"13",
     "Nicht auf der Wand: %1 liegt auf oder jenseits des Horizonts der Wand, den die vier Ecken im Foto ergeben. "
     "Markieren Sie nur Punkte auf der Wand, oder prüfen Sie die Ecken.",
     "Not on the wall: %1 lies on or beyond the wall's horizon that the four corners give in the photo. Mark "
     "points on the wall only, or check the corners."},
    {"14",
     "Keine Stundenlinie markiert. Markieren Sie mindestens zwei Stundenlinien (drei mit Längengrad-Korrektur) "
     "mit je zwei oder mehr Punkten und ihrer Zeit.",
     "No hour line is marked. Mark at least two hour lines (three with the longitude correction), each with two "
     "or more points and its time."},
    {"15",
     "Die Stundenlinie %1 h hat weniger als zwei Punkte. Jede Stundenlinie braucht mindestens zwei Punkte "
     "entlang der Linie.",
     "The hour line %1 h has fewer than two points. Every hour line needs at least two points along it."},
    {"16",
     "Die Punkte der Stundenlinie %1 h liegen aufeinander (alle weniger als %2 Pixel voneinander). Setzen Sie "
     "sie entlang der Linie auseinander: je weiter, desto genauer.",
     "The points of the hour line %1 h lie on top of each other (all less than %2 pixel apart). Set them apart "
     "along the line: the farther, the more precise."},
    {"17",
     "Die verwendeten Stundenlinien treffen sich nirgends: sie sind parallel, oder es ist nur eine. Markieren "
     "Sie S oder mindestens zwei Stundenlinien verschiedener Richtung.",
     "The hour lines in use meet nowhere: they are parallel, or there is only one. Mark S, or at least two hour "
     "lines of different directions."},
    {"18",
     "Die Punkte der Stundenlinie %1 h liegen auf beiden Seiten von S. Eine Stundenlinie läuft von S aus nur "
     "in eine Richtung: markieren Sie ihre Punkte auf dieser Seite.",
     "The points of the hour line %1 h lie on both sides of S. An hour line runs from S in one direction only: "
     "mark its points on that side."},
    {"19", "Zifferblatt aus einem Foto", "Dial from a photo"},
    {"20", "&Foto...", "&Photo..."},
    {"21", "Foto ö&ffnen...", "&Open photo..."},
    {"22", "Fotos (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)", "Photos (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)"},
    {"23", "Kein Foto geöffnet.", "No photo open."},
    {"24", "%1  (%2 × %3 Pixel)", "%1  (%2 × %3 pixels)"},
    {"25", "%1: nicht gefunden", "%1: not found"},
    {"26", "Breite des Rechtecks (mm)", "Rectangle width (mm)"},
    {"27", "Höhe des Rechtecks (mm)", "Rectangle height (mm)"},
    {"28", "Klick markiert:", "A click marks:"},
    {"29", "Ecke", "corner"},
    {"30", "S", "S"},
    {"31", "Linie", "line"},
    {"32", "Stunde", "Hour"},
    {"33", "Markierte Punkte:", "Marked points:"},
    {"34", "Art", "Kind"},
    {"35", "Stunde [h]", "Hour [h]"},
    {"36", "x [Pixel]", "x [pixels]"},
    {"37", "y [Pixel]", "y [pixels]"},
    {"38", "Punkt &löschen", "&Delete point"},
    {"39", "&Ganzes Foto", "&Whole photo"},
    {"40",
     "Klick: Punkt setzen  ·  Ziehen: verschieben  ·  Mausrad: zoomen",
     "Click: mark a point  ·  Drag: move  ·  Wheel: zoom"},
    {"41", "&Berechnen", "&Calculate"},
    {"42", "Gemessene Stundenlinien:", "Measured hour lines:"},
    {"43", "Winkel [Grad]", "Angle [deg]"},
    {"44", "± [Grad]", "± [deg]"},
    {"45", "Hinweis", "Note"},
    {"46", "! passt nicht", "! does not fit"},
    {"47",
     "S wie markiert, auf der Wand bei x %1 mm, y %2 mm von der Ecke oben links.",
     "S as marked, on the wall at x %1 mm, y %2 mm from the top-left corner."},
    {"48",
     "S berechnet (dort treffen sich die Linien am besten), auf der Wand bei x %1 mm, y %2 mm von der Ecke oben "
     "links.",
     "S fitted (where the lines meet best), on the wall at x %1 mm, y %2 mm from the top-left corner."},
    {"49", "Linien der angepassten Uhr über dem Foto zeigen", "Show the fitted dial's lines over the photo"},
    {"50", "Diese Linien ü&bernehmen", "&Use these lines"},
    {"51", "&Hilfe", "&Help"},
    {"52", "Foto", "Photo"},
    {"53",
     "Es ist kein Foto geöffnet. Öffnen Sie zuerst ein Foto (Foto öffnen...); die markierten Punkte bleiben "
     "erhalten.",
     "No photo is open. Open a photo first (Open photo...); the marked points are kept."},
    {"54",
     "Das Foto %1 ist nicht zu finden: es wurde verschoben, umbenannt oder gelöscht. Die markierten Punkte bleiben "
     "erhalten; öffnen Sie das Foto an seinem neuen Ort mit Foto öffnen...",
     "The photo %1 cannot be found: it was moved, renamed or deleted. The marked points are kept; open the photo "
     "at its new place with Open photo..."},
    {"55",
     "Die Datei %1 lässt sich nicht als Foto lesen (JPEG oder PNG). Es wurde nichts geändert.",
     "The file %1 cannot be read as a photo (JPEG or PNG). Nothing was changed."},
    {"56",
     "Zeile %1 der markierten Punkte ist unvollständig: jeder Punkt braucht x und y, ein Punkt einer Stundenlinie "
     "auch ihre Stunde.",
     "Row %1 of the marked points is incomplete: every point needs x and y, and a point of an hour line its hour "
     "too."},
    {"57",
     "Zeile %1 markiert ein zweites S. Die Stundenlinien treffen sich in einem Punkt: behalten Sie eine Zeile der "
     "Art S.",
     "Row %1 marks a second S. The hour lines meet in one point: keep one row of the kind S."},
    {"58",
     "\"%1\" ist keine Art von Punkt. Geben Sie Ecke (corner), S oder Linie (line) ein.",
     "\"%1\" is no kind of point. Type corner (Ecke), S or line (Linie)."},
    {"59",
     "Die Tabelle der vielen Stundenlinien enthält %1 eingegebene Linien. Sollen die %2 Linien aus dem Foto sie "
     "ersetzen?",
     "The table of many hour lines holds %1 lines that were typed. Replace them with the %2 lines from the photo?"},
    {"60", "Ersetzen", "Replace"},
    {"61", "Behalten", "Keep"},
    {"62",
     "Öffnet das Fenster Zifferblatt aus einem Foto: Stundenlinien auf einem Foto der Uhr markieren und messen.",
     "Opens the window Dial from a photo: mark and measure the hour lines on a photo of the dial."},
    {"63",
     "Öffnet ein Foto der Uhr (JPEG oder PNG); es wird nach seiner EXIF-Ausrichtung aufgerichtet.",
     "Opens a photo of the dial (JPEG or PNG); it is turned upright by its EXIF orientation."},
    {"64",
     "Breite des Rechtecks auf der Wand in mm (waagrechte Seite); nur das Verhältnis zur Höhe zählt für die Winkel.",
     "Width of the rectangle on the wall in mm (its level side); only its ratio to the height matters for the "
     "angles."},
    {"65",
     "Höhe des Rechtecks auf der Wand in mm (lotrechte Seite); nur das Verhältnis zur Breite zählt für die Winkel.",
     "Height of the rectangle on the wall in mm (its plumb side); only its ratio to the width matters for the "
     "angles."},
    {"66",
     "Was ein Klick ins Foto markiert: eine Ecke des Rechtecks (oben links, oben rechts, unten rechts, unten "
     "links), den Schnittpunkt S oder einen Punkt einer Stundenlinie.",
     "What a click on the photo marks: a corner of the rectangle (top left, top right, bottom right, bottom left), "
     "the meeting point S or a point of an hour line."},
    {"67",
     "Stunde der Linie, deren Punkte Sie klicken, in Dezimalstunden (9:30 = 9.5), 1 bis 23.",
     "Hour of the line whose points you click, in decimal hours (9:30 = 9.5), 1 to 23."},
    {"68",
     "Die markierten Punkte: Art (Ecke, S, Linie), Stunde der Linie, x und y in Pixeln des aufrechten Fotos von "
     "der Ecke oben links, x nach rechts, y nach unten. Zum Korrigieren überschreiben.",
     "The marked points: kind (corner, S, line), hour of the line, x and y in pixels of the upright photo from its "
     "top-left corner, x to the right, y down. Type over them to correct them."},
    {"69", "Löscht die gewählten Punkte aus der Tabelle.", "Deletes the selected points from the table."},
    {"70", "Zeigt das ganze Foto im Fenster.", "Shows the whole photo in the window."},
    {"71",
     "Das Foto: ein Klick markiert einen Punkt der gewählten Art, Ziehen verschiebt, das Mausrad zoomt.",
     "The photo: a click marks a point of the chosen kind, dragging moves it, the wheel zooms."},
    {"72",
     "Entzerrt das Foto über die vier Ecken und misst jede Stundenlinie: ihr Winkel an S vom Lot nach unten, gegen "
     "den Uhrzeigersinn positiv, mit der Streuung ihrer Punkte.",
     "Rectifies the photo through the four corners and measures each hour line: its angle at S from the downward "
     "vertical, counterclockwise positive, with the spread of its points."},
    {"73",
     "Die gemessenen Linien: Stunde, Winkel an S und eine Standardabweichung aus der Streuung ihrer Punkte.",
     "The measured lines: hour, angle at S and one standard deviation from the spread of their points."},
    {"74",
     "Zeichnet die Linien der angepassten Uhr über das Foto: eine Linie, die nicht passt, fällt sofort auf.",
     "Draws the fitted dial's lines over the photo, so that a line that does not fit stands out at a glance."},
    {"75",
     "Schreibt die gemessenen Linien in die Tabelle der vielen Stundenlinien (anstelle ihres Inhalts) und passt "
     "die Uhr an.",
     "Writes the measured lines into the table of many hour lines (in place of what it holds) and fits the dial."},
    {"76", "Zeigt die Hilfe zum Zifferblatt aus einem Foto.", "Shows the help on the dial from a photo."},
    {"77",
     "Geben Sie zuerst die Stunde der Linie ein (Feld Stunde) und klicken Sie dann ihre Punkte; ohne Stunde "
     "wurde kein Punkt gesetzt.",
     "Type the hour of the line first (the field Hour), then click its points; without an hour no point was "
     "marked."},
    {"78",
     "Die Ecken, so genau markiert wie die Punkte der Linien (%1 Pixel), vergrößern die Standardabweichungen: "
     "Wandabweichung ± %2, Breite ± %3, L ± %4 Grad; zusammen ± %5, ± %6, ± %7 Grad.",
     "The corners, marked as precisely as the lines' points (%1 pixels), add to the standard deviations: wall "
     "deviation ± %2, latitude ± %3, L ± %4 deg; all together ± %5, ± %6, ± %7 deg."},
    {"79",
     "Die Ecken, so genau markiert wie die Punkte der Linien (%1 Pixel), vergrößern die Standardabweichungen: "
     "Wandabweichung ± %2, Breite ± %3 Grad; zusammen ± %4, ± %5 Grad.",
     "The corners, marked as precisely as the lines' points (%1 pixels), add to the standard deviations: wall "
     "deviation ± %2, latitude ± %3 deg; all together ± %4, ± %5 deg."},
};
