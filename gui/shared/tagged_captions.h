// The captions by number: every label, radio group, button and action below
// a root that carries a caption number (its tag) gets that caption of the
// current language.
#pragma once

class QObject;

// `base` is the current language's offset in the caption table.
void RelabelTagged(QObject& root, int base);
