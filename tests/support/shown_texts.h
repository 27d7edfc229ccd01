// A check that every text the program puts into words while the tests run is in the
// translations: each one asked of the translators is noted and looked up in a .ts file.
#pragma once

#include <QString>

// When the environment names a .ts file in QUORVANE_CHECK_TEXTS_IN, notes every text asked
// for from now on; returns 0 or, after printing each one the file lacks, 1. Without it, 0.
class ShownTexts {
  public:
    ShownTexts();
    ~ShownTexts();
    ShownTexts(const ShownTexts&) = delete;
    ShownTexts& operator=(const ShownTexts&) = delete;
    int check() const;

  private:
    class Recorder;
    Recorder* recorder_ = nullptr;
    QString tsPath_;
};
