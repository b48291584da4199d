#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "KRKit/Archive/KRCoding.h"

/// A record of the save, which lists its fields once for both writing and reading.
class SavedRecord : public korvane::KRCoding {
public:
    /// No count of coins, lives or anything else goes higher, so sums of two never overflow.
    static constexpr int kMaxCount = 999'999'999;
    /// In seconds since 1970: the year 3000.
    static constexpr std::int64_t kLatestTime = 32'503'680'000;

    void encodeWithCoder(korvane::KRCoder* coder) const override;
    void initWithCoder(const korvane::KRCoder* coder) override;

protected:
    /// Writes or reads each field that it is shown. A value in the file that is missing, of another kind or out of its
    /// range leaves the field as it is.
    class Fields {
    public:
        Fields(korvane::KRCoder* writer, const korvane::KRCoder* reader) : writer(writer), reader(reader) {}

        /// One of the two is null.
        korvane::KRCoder* const writer;
        const korvane::KRCoder* const reader;

        void code(const char* key, bool& flag);
        void code(const char* key, int& number, int lowest = 0, int highest = kMaxCount);
        void code(const char* key, std::int64_t& seconds);
        void code(const char* key, float& seconds);
        void code(const char* key, double& seconds, double lowest = 0);
        void code(const char* key, std::string& text);
        /// Left out of the file while it is unset.
        void code(const char* key, std::optional<std::string>& text);

        template <class Code>
        requires std::is_enum_v<Code>
        void code(const char* key, Code& value, Code last) {
            int number = static_cast<int>(value);
            code(key, number, 0, static_cast<int>(last));
            value = static_cast<Code>(number);
        }

        /// A nested record, which is null when the file has none.
        template <class Record>
        void code(const char* key, engine::RefPtr<Record>& record) {
            if (writer) return write(key, record);
            record = engine::makeOwned<Record>();
            if (!read(key, *record)) record.reset();
        }

    private:
        double readNumber(const char* key, double current, double lowest, double highest) const;
        void write(const char* key, const KRCoding* record);
        bool read(const char* key, KRCoding& record);
    };

    /// In the order of the file.
    virtual void codeFields(Fields& fields) = 0;

    /// Stays between 0 and kMaxCount.
    static int countAfter(int count, std::int64_t change);
};
