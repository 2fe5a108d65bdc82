#include "text/cli_texts.h"

// Help texts are lines of at most 80 characters; "\n\r" breaks them.
const LangText CliTexts[CliTextCount] = {
    {"0",
     "Aufruf: gnolvane [DATEI.dial]\n\r"
     "        gnolvane [--lang de|en] BEFEHL [OPTIONEN]\n\r"
     "\n\r"
     "Ohne Befehl öffnet Gnolvane sein Fenster, mit dem Sonnenuhr-Dokument DATEI.dial,\n\r"
     "wenn eines genannt ist. Die Befehle arbeiten ohne Fenster und ohne Bildschirm:\n\r"
     "\n\r"
     "  export DOKUMENT.dial AUSGABEN   schreibt Dateien aus einem Sonnenuhr-Dokument,\n\r"
     "                                  wie das Fenster sie schreibt\n\r"
     "  table OPTIONEN                  gibt die Tabelle der Stundenlinien aus\n\r"
     "  fit LINIEN.csv                  passt eine vertikale Uhr an gemessene\n\r"
     "                                  Stundenlinien an\n\r"
     "\n\r"
     "Optionen:\n\r"
     "  --help, -h     diese Hilfe; „gnolvane BEFEHL --help“ beschreibt einen Befehl\n\r"
     "  --version      die Version des Programms\n\r"
     "  --lang de|en   die Sprache der Ausgaben und Meldungen (sonst nach LANG)\n\r"
     "\n\r"
     "Beispiele:\n\r"
     "  gnolvane export sued.dial --drawing sued.pdf --table sued.csv\n\r"
     "  gnolvane table --type vertical --latitude 48.1 --declination -12.5\n\r"
     "  gnolvane fit linien.csv --with-correction --format json\n\r"
     "\n\r"
     "Rückgabewert: 0 erledigt; 1 ein Dokument, ein Wert oder eine Datei ist nicht\n\r"
     "zu gebrauchen; 2 die Befehlszeile ist falsch. Mehr in „man gnolvane“.",
     "Usage: gnolvane [FILE.dial]\n\r"
     "       gnolvane [--lang de|en] COMMAND [OPTIONS]\n\r"
     "\n\r"
     "Without a command Gnolvane opens its window, with the dial document FILE.dial\n\r"
     "when one is named. The commands work without a window and without a display:\n\r"
     "\n\r"
     "  export DOCUMENT.dial OUTPUTS   writes files from a dial document, as the\n\r"
     "                                 window writes them\n\r"
     "  table OPTIONS                  prints the table of hour lines of a dial\n\r"
     "  fit LINES.csv                  fits a vertical dial to measured hour lines\n\r"
     "\n\r"
     "Options:\n\r"
     "  --help, -h     this help; \"gnolvane COMMAND --help\" describes a command\n\r"
     "  --version      the program's version\n\r"
     "  --lang de|en   the language of what is printed and said (else from LANG)\n\r"
     "\n\r"
     "Examples:\n\r"
     "  gnolvane export south.dial --drawing south.pdf --table south.csv\n\r"
     "  gnolvane table --type vertical --latitude 48.1 --declination -12.5\n\r"
     "  gnolvane fit lines.csv --with-correction --format json\n\r"
     "\n\r"
     "Exit status: 0 done; 1 a document, a value or a file that cannot be used;\n\r"
     "2 a wrong command line. More in \"man gnolvane\"."},
    {"1",
     "Aufruf: gnolvane export DOKUMENT.dial AUSGABE...\n\r"
     "\n\r"
     "Schreibt aus dem Sonnenuhr-Dokument, was das Fenster daraus schreibt: dieselben\n\r"
     "Zahlen, dieselbe Zeichnung, dieselben Dateien.\n\r"
     "  --table DATEI.csv           die Tabelle der Stundenlinien („Tabelle als CSV\n\r"
     "                              speichern“)\n\r"
     "  --construction DATEI.txt    die Konstruktionsdaten, wie der Ausdruck sie hat\n\r"
     "  --report DATEI.pdf          der Ausdruck der Tabelle mit Konstruktionsdaten\n\r"
     "  --drawing DATEI.pdf|.svg|.dxf  die Zeichnung („Als PDF/SVG/DXF speichern“);\n\r"
     "                              die Endung wählt das Format\n\r"
     "  --gnomon DATEI.pdf|.svg|.dxf   die Polstabplatte zum Ausschneiden, 1:1\n\r"
     "  --coordinates DATEI.csv     die Koordinaten der Zeichnung zum Anreißen\n\r"
     "  --correction DATEI.pdf      die Zeitkorrektur-Tabelle (Zeichnung in wahrer\n\r"
     "                              Ortszeit)\n\r"
     "  --paper A4|A3|Letter|Legal  das Papier von --report und --correction (A4)\n\r"
     "Jede Ausgabe darf mehrmals stehen, etwa die Zeichnung als PDF und als DXF.\n\r"
     "Geschrieben wird nur, wenn alle Dateien geschrieben werden können; eine\n\r"
     "vorhandene Datei bleibt sonst unverändert.\n\r"
     "\n\r"
     "Beispiel:\n\r"
     "  gnolvane export sued.dial --drawing sued.svg --drawing sued.dxf",
     "Usage: gnolvane export DOCUMENT.dial OUTPUT...\n\r"
     "\n\r"
     "Writes from the dial document what the window writes from it: the same\n\r"
     "numbers, the same drawing, the same files.\n\r"
     "  --table FILE.csv            the table of hour lines (\"Save Table as CSV\")\n\r"
     "  --construction FILE.txt     the construction data, as the printout lists them\n\r"
     "  --report FILE.pdf           the printout of the table and construction data\n\r"
     "  --drawing FILE.pdf|.svg|.dxf   the drawing (\"Save as PDF/SVG/DXF\"); the\n\r"
     "                              suffix chooses the format\n\r"
     "  --gnomon FILE.pdf|.svg|.dxf    the gnomon to cut, at full size\n\r"
     "  --coordinates FILE.csv      the drawing's coordinates for laying it out\n\r"
     "  --correction FILE.pdf       the correction table (a drawing in local apparent\n\r"
     "                              time)\n\r"
     "  --paper A4|A3|Letter|Legal  the paper of --report and --correction (A4)\n\r"
     "Each output may be given more than once, the drawing as PDF and as DXF, say.\n\r"
     "Files are written only when all of them can be; otherwise a file that exists\n\r"
     "stays as it was.\n\r"
     "\n\r"
     "Example:\n\r"
     "  gnolvane export south.dial --drawing south.svg --drawing south.dxf"},
    {"2",
     "Aufruf: gnolvane table --latitude GRAD [OPTIONEN]\n\r"
     "\n\r"
     "Gibt die Tabelle der Stundenlinien aus, wie die Seite „Winkel der Stundenlinien“\n\r"
     "sie zeigt, mit den Stunden, zu denen die Sonne die Fläche erreichen kann, und\n\r"
     "den Konstruktionswerten.\n\r"
     "  --type horizontal|vertical|inclining  die Art der Uhr (horizontal)\n\r"
     "  --latitude GRAD      geographische Breite, Nord positiv: %1\n\r"
     "  --declination GRAD   Abweichung einer vertikalen oder inklinierenden Fläche,\n\r"
     "                       Ost negativ: %2\n\r"
     "  --inclination GRAD   Neigung einer inklinierenden Fläche (0 nach oben,\n\r"
     "                       90 senkrecht): %3\n\r"
     "  --longitude GRAD --zone GRAD  Länge und Zonenmeridian, Ost negativ,\n\r"
     "                       je %4: die Stundenlinien in Zonenzeit\n\r"
     "  --from H --to H      erste und letzte Stunde (3 und 23),\n\r"
     "                       %5\n\r"
     "  --interval MIN       60, 30, 15 oder 10 Minuten zwischen den Linien (15)\n\r"
     "  --format text|csv|json  ausgerichteter Text (so ohne Angabe), das CSV des\n\r"
     "                       Fensters oder JSON\n\r"
     "Ein Komma gilt in Zahlen als Dezimalpunkt, wie im Fenster.\n\r"
     "\n\r"
     "Beispiel:\n\r"
     "  gnolvane table --type vertical --latitude 48.1 --declination -12.5",
     "Usage: gnolvane table --latitude DEG [OPTIONS]\n\r"
     "\n\r"
     "Prints the table of hour lines as the page \"Angles of Hour Lines\" shows it, with\n\r"
     "the hours at which the sun can reach the face and the construction values.\n\r"
     "  --type horizontal|vertical|inclining  the kind of dial (horizontal)\n\r"
     "  --latitude DEG       north positive: %1\n\r"
     "  --declination DEG    of a vertical or inclining face, east negative:\n\r"
     "                       %2\n\r"
     "  --inclination DEG    of an inclining face (0 face up, 90 vertical):\n\r"
     "                       %3\n\r"
     "  --longitude DEG --zone DEG  longitude and zone meridian, east negative,\n\r"
     "                       each %4: the hour lines in zone time\n\r"
     "  --from H --to H      the first and the last hour (3 and 23),\n\r"
     "                       %5\n\r"
     "  --interval MIN       60, 30, 15 or 10 minutes between the lines (15)\n\r"
     "  --format text|csv|json  aligned text (the default), the window's CSV, or JSON\n\r"
     "A comma in a number is a decimal point, as in the window.\n\r"
     "\n\r"
     "Example:\n\r"
     "  gnolvane table --type vertical --latitude 48.1 --declination -12.5"},
    {"3",
     "Aufruf: gnolvane fit LINIEN.csv [--with-correction] [--format text|json]\n\r"
     "\n\r"
     "Passt eine vertikale Uhr an gemessene Stundenlinien an, wie die Seite\n\r"
     "„Rekonstruktion aus vielen Stundenlinien“: die Wandabweichung, die Breite und\n\r"
     "mit --with-correction die Längenkorrektur, jeweils mit Standardabweichung, das\n\r"
     "Residuum jeder Linie und eine Marke an einer Linie, die nicht passt.\n\r"
     "LINIEN.csv hat je Zeile eine Linie: die Uhrzeit in Dezimalstunden\n\r"
     "(%1), den Winkel in Grad (%2) und wahlweise,\n\r"
     "ob die Linie mitrechnet (1/0, ja/nein). Die Felder trennt ein Komma, oder ein\n\r"
     "Semikolon, wenn die Zahlen ein Dezimalkomma haben; eine erste Zeile mit\n\r"
     "Spaltennamen wird übergangen.\n\r"
     "  --with-correction    auch die Längenkorrektur anpassen\n\r"
     "  --format text|json   ausgerichteter Text (so ohne Angabe) oder JSON\n\r"
     "\n\r"
     "Beispiel:\n\r"
     "  gnolvane fit linien.csv --with-correction",
     "Usage: gnolvane fit LINES.csv [--with-correction] [--format text|json]\n\r"
     "\n\r"
     "Fits a vertical dial to measured hour lines, as the page \"Reconstruction from\n\r"
     "Many Hour Lines\" does: the wall's deviation, the latitude and, with\n\r"
     "--with-correction, the longitude correction, each with its standard deviation,\n\r"
     "the residual of every line and a mark on a line that does not fit.\n\r"
     "LINES.csv holds a line per row: the clock time in decimal hours\n\r"
     "(%1), the angle in degrees (%2) and, if wanted,\n\r"
     "whether the line takes part (1/0, yes/no). Commas separate the fields, or\n\r"
     "semicolons where the numbers have a decimal comma; a first row of column names\n\r"
     "is passed over.\n\r"
     "  --with-correction    fit the longitude correction too\n\r"
     "  --format text|json   aligned text (the default) or JSON\n\r"
     "\n\r"
     "Example:\n\r"
     "  gnolvane fit lines.csv --with-correction"},
    {"4", "Gnolvane %1: Berechnung und Zeichnung ebener Sonnenuhren\n\r"
          "mit polwärts gerichtetem Stab.\n\r"
          "Freie Software unter der GNU General Public License, Version 3 oder später.",
     "Gnolvane %1: calculation and drawing of plane sundials\n\r"
     "with a polar-pointing style.\n\r"
     "Free software under the GNU General Public License, version 3 or later."},

    {"5", "gnolvane: „%1“ ist weder ein Befehl noch eine Option.",
     "gnolvane: \"%1\" is neither a command nor an option."},
    {"6", "%1: Die Option „%2“ gibt es nicht.", "%1: there is no option \"%2\"."},
    {"7", "%1: Die Option %2 braucht einen Wert.", "%1: the option %2 needs a value."},
    {"8", "%1: Die Option %2 steht zweimal da.", "%1: the option %2 is given twice."},
    {"9", "%1: %2 nimmt „%3“ nicht; zulässig: %4.", "%1: %2 does not take \"%3\"; allowed: %4."},
    {"10", "%1: Die Option %2 fehlt.", "%1: the option %2 is needed."},
    {"11", "%1: %2 gilt nicht für eine Uhr der Art %3; lassen Sie die Option weg.",
     "%1: %2 does not apply to a dial of the kind %3; leave the option out."},
    {"12", "%1: --longitude und --zone gehören zusammen: Stundenlinien in Zonenzeit brauchen beide.",
     "%1: --longitude and --zone go together: hour lines in zone time need both."},
    {"13", "gnolvane export: Nennen Sie ein Sonnenuhr-Dokument.", "gnolvane export: name a dial document."},
    {"14", "gnolvane fit: Nennen Sie die Datei der gemessenen Linien.", "gnolvane fit: name the file of the measured lines."},
    {"15", "%1: „%2“ ist ein Argument zu viel.", "%1: \"%2\" is one argument too many."},
    {"16", "gnolvane export: Nennen Sie mindestens eine Datei, etwa --drawing DATEI.pdf.",
     "gnolvane export: name at least one file to write, such as --drawing FILE.pdf."},
    {"17", "gnolvane export: Die Datei %1 von %2 muss auf .pdf, .svg oder .dxf enden.",
     "gnolvane export: the file %1 of %2 must end in .pdf, .svg or .dxf."},
    {"18", "gnolvane export: Die Datei %1 ist für zwei Ausgaben genannt.",
     "gnolvane export: the file %1 is named for two outputs."},
    {"19", "„%1 --help“ beschreibt die Befehlszeile.", "\"%1 --help\" describes the command line."},

    {"20", "Das Dokument %1 enthält keine Sonnenuhr: Ihm fehlt der Teil „hourLines“.",
     "The document %1 holds no dial: it has no part \"hourLines\"."},
    {"21", "Das Dokument %1 ist so nicht zu gebrauchen; es wurde nichts geschrieben.",
     "The document %1 cannot be used as it is; nothing was written."},
    {"22", "Die Zeitkorrektur-Tabelle gehört zu einer Zeichnung in wahrer Ortszeit; das Dokument %1 zeichnet in „%2“.",
     "The correction table belongs to a drawing in local apparent time; the document %1 draws in \"%2\"."},
    {"23", "Die Datei %1, Zeile %2: %3", "The file %1, row %2: %3"},
    {"24", "Die Datei %1, Zeile %2, hat %3 Felder; eine Zeile hat die Uhrzeit, den Winkel und wahlweise, ob die Linie mitrechnet.",
     "The file %1, row %2, holds %3 fields; a row holds the time, the angle and, if wanted, whether the line takes part."},
    {"25", "Die Datei %1, Zeile %2: „%3“ sagt nicht, ob die Linie mitrechnet; zulässig: 1, 0, ja, nein.",
     "The file %1, row %2: \"%3\" does not say whether the line takes part; allowed: 1, 0, yes, no."},
    {"26", "Die Datei %1 hat %2 Linien; die Anpassung nimmt höchstens %3.",
     "The file %1 holds %2 lines; the fit takes at most %3."},
    {"27", "Die Datei %1 enthält keine Linie.", "The file %1 holds no line."},

    {"28", "Die Datei %1 kann nicht geschrieben werden: %2", "The file %1 cannot be written: %2"},
    {"29", "Es wurde nichts geschrieben.", "Nothing was written."},
    {"30", "Den Ordner %1 gibt es nicht.", "there is no folder %1."},
    {"31", "Der Ordner %1 erlaubt kein Schreiben.", "the folder %1 does not allow writing."},
    {"32", "Unter dem Namen steht ein Ordner.", "a folder has that name."},
    {"33", "Das Schreiben ist fehlgeschlagen.", "writing it failed."},

    {"34", "Linie", "Line"},
};
