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
};
