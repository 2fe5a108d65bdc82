// Files written beside their targets and put in place together: each is
// first written to a temporary file in its target's folder, and only when
// all of them were written are they renamed onto their targets. A failed
// write leaves no half-written file, and a file that exists stays whole.
#pragma once

#include <string>
#include <vector>

#include "text/texts.h"

class StagedFiles {
public:
    explicit StagedFiles(Language language) : language_(language) {}
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // A temporary file for `target`, with the target's suffix; "" when none
    // can be made there (Problem() tells why).
    std::string Stage(const std::string& target);
    // Writes the bytes into a new staged file for `target`.
    bool Write(const std::string& target, const std::string& bytes);
    // The staged file of `target` could not be written.
    void Failed(const std::string& target);

    // Renames every staged file onto its target; false, with Problem(), at
    // the first that cannot be.
    bool Commit();

    // The message of the last failure: the file's name and why.
    const std::string& Problem() const { return problem_; }

private:
    struct Staged {
        std::string Target, Temporary;
    };
    void Fail(const std::string& target, const std::string& reason);

    Language language_;
    std::vector<Staged> staged_;
    std::string problem_;
};
