#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Json;

/// The state of one read of JSON into records: where it is, and what has gone wrong so far.
/// This one reads data from outside and forgives unknown members; content is read by a stricter subclass.
class Reader {
public:
    /// Reads a record of some type that only the caller knows.
    using RecordLoader = std::shared_ptr<void> (*)(const Json&, Reader&);

    /// Adds a member's name or an item's index to the place that errors name, for as long as it lives.
    class Step {
    public:
        Step(Reader& reader, std::string_view member) : reader_(reader) { reader.place_.push_back({member, 0}); }
        Step(Reader& reader, size_t index) : reader_(reader) { reader.place_.push_back({{}, index}); }
        ~Step() { reader_.place_.pop_back(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        Reader& reader_;
    };

    virtual ~Reader() = default;

    void Fail(std::string_view message);
    void Expected(std::string_view what, const Json& found);
    bool Failed() const { return !errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }
    /// Such as "rewards[2].type".
    virtual std::string Place() const;

    virtual void OnUnknownMember(std::string_view name) {}
    /// A field names other content, of a kind such as "picture" or "sound".
    virtual void OnContentKey(std::string_view kind, std::string_view key) {}
    virtual std::optional<Color> FindColor(std::string_view name) { return ParseColor(name); }
    /// A shared record is given as the key of a data file rather than in place.
    virtual std::shared_ptr<void> LoadRecord(std::string_view key, const std::type_info& type, RecordLoader load);

private:
    struct PlaceStep {
        std::string_view member;  // Empty for an item of an array.
        size_t index;
    };

    std::vector<PlaceStep> place_;
    std::vector<std::string> errors_;
};

}  // namespace engine
