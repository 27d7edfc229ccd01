// Helpers of the document-layer tests: the shared ones, and comparing name sets.
#pragma once

#include <sstream>
#include <string>

#include "nfo/name_set.h"
#include "tests/support/test_support.h"

namespace nfo::test {

using namespace quorvane::test;

// Arctic, "AB", "Test", "Me", train 0 "Rocket", ship 10 "Ferry": the writer's documented example.
inline NameSet WorkedExample() {
    NameSet names;
    names.setClimate(Climate::Arctic);
    names.setFileId("AB");
    names.setDescription("Test");
    names.setCopyright("Me");
    names.setName(VehicleClass::Trains, 0, "Rocket");
    names.setName(VehicleClass::Ships, 10, "Ferry");
    return names;
}

// The first field in which two sets differ, "" when they are equal.
inline std::string Difference(const NameSet& expected, const NameSet& actual) {
    // Texts up to 40 bytes are quoted in full, and longer ones show only their size, so 41 bytes
    // print as "<41 bytes>". Two long texts of equal length therefore look alike in the message,
    // which still names the field that differs.
    auto shown = [](const std::string& text) {
        return text.size() > 40 ? "<" + std::to_string(text.size()) + " bytes>" : "'" + text + "'";
    };
    std::ostringstream out;
    if (expected.climate() != actual.climate()) {
        // The cast prints the climate as its number.
        out << "climate " << static_cast<int>(expected.climate()) << " vs "
            << static_cast<int>(actual.climate());
    } else if (expected.fileId() != actual.fileId()) {
        out << "fileId " << shown(expected.fileId()) << " vs " << shown(actual.fileId());
    } else if (expected.description() != actual.description()) {
        out << "description " << shown(expected.description()) << " vs "
            << shown(actual.description());
    } else if (expected.copyright() != actual.copyright()) {
        out << "copyright " << shown(expected.copyright()) << " vs " << shown(actual.copyright());
    } else {
        for (VehicleClass cls : kAllClasses) {
            // The bound comes from the class alone, not from either set, so both sets are read
            // over the same indices.
            for (int i = 0; i < NameSet::tableSize(cls); ++i) {
                if (expected.name(cls, i) != actual.name(cls, i)) {
                    out << TabCaption(cls) << " " << i << ": " << shown(expected.name(cls, i))
                        << " vs " << shown(actual.name(cls, i));
                    // Stops at the first differing name; the line gives the table's caption, the
                    // index and both texts.
                    return out.str();
                }
            }
        }
        // Reached when the fields and names compared above agree. If operator== still tells the
        // sets apart, a text is needed here, because "" means equal to the caller.
        if (!(expected == actual)) {
            out << "table sizes differ";
        }
    }
    return out.str();
}

}  // namespace nfo::test
