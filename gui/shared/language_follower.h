// A window or page whose texts the language switch sets anew. The main
// window calls Relabel on every child that is one, after the captions by
// number, so new windows need no entry in the switch itself.
#pragma once

class LanguageFollower {
public:
    virtual ~LanguageFollower() = default;
    // Sets every text in the current language.
    virtual void Relabel() = 0;
};
