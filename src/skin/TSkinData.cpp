/*
 * Loads a skin into TSkinData from either stored form. Both paths run BeginLoad, which marks the
 * skin empty, sends WM_SKIN_CHANGING and clears it. They then fill the pictures and read the
 * description sections, and FinishLoad sends WM_SKIN_CHANGED and WM_SKIN_REFIT. A source and the
 * data referring to it hold raw pointers to each other: the setters register with AddReferrer, the
 * setters and the destructor unregister, and a dying source calls SourceDestroyed. Object and
 * control records come from numbered "name:kind" entries and are looked up by exact name or by
 * index.
 */
#include "skin/TSkinData.h"

#include "base/Encoding.h"
#include "skin/SkinContainer.h"
#include "skin/TCompressedStoredSkin.h"
#include "skin/TStoredSkin.h"

namespace skin {

// Each line is converted on its own and the line order is kept.
SkinIniFile DescriptionFromCp1252(const std::vector<std::string>& lines) {
    std::vector<std::string> utf8;
    utf8.reserve(lines.size());
    for (const std::string& line : lines) utf8.push_back(base::Cp1252ToUtf8(line));
    return SkinIniFile(utf8);
}

TSkinSource::~TSkinSource() {
    // A copy: each referrer unregisters itself while we walk.
    std::vector<TSkinData*> referrers = referrers_;
    for (TSkinData* data : referrers) data->SourceDestroyed(this);
}

TSkinData::~TSkinData() {
    // Unregistering from both sources keeps them from calling SourceDestroyed on this object
    // later; no notices are sent.
    empty_ = true;
    if (compressedStoredSkin_) compressedStoredSkin_->RemoveReferrer(this);
    if (storedSkin_) storedSkin_->RemoveReferrer(this);
}

// The two pointers are checked separately, because one data object may refer to a compressed skin
// and a stored skin at once.
void TSkinData::SourceDestroyed(const TSkinSource* source) {
    if (source == compressedStoredSkin_) compressedStoredSkin_ = nullptr;
    if (source == storedSkin_) storedSkin_ = nullptr;
}

void TSkinData::SetCompressedStoredSkin(TCompressedStoredSkin* skin) {
    // The old source is unregistered first, so setting the same skin again leaves one registration
    // and reloads it.
    if (compressedStoredSkin_) compressedStoredSkin_->RemoveReferrer(this);
    compressedStoredSkin_ = skin;
    if (!skin) return;
    skin->AddReferrer(this);
    // The reference is already stored and registered when loading starts, so it stays in place if
    // the load throws.
    LoadCompressedSkin(*skin);
}

void TSkinData::SetStoredSkin(TStoredSkin* skin) {
    if (storedSkin_) storedSkin_->RemoveReferrer(this);
    storedSkin_ = skin;
    if (!skin) return;
    skin->AddReferrer(this);
    LoadStoredSkin(*skin);
}

void TSkinData::BeginLoad() {
    // empty_ is set before the notice, so receivers already see Empty() and draw without skin.
    empty_ = true;
    NotifySkinForms(WM_SKIN_CHANGING);
    ClearSkin();
}

void TSkinData::FinishLoad(bool loaded) {
    // On failure empty_ stays true from BeginLoad; both notices are sent either way.
    if (loaded) empty_ = false;
    NotifySkinForms(WM_SKIN_CHANGED);
    NotifySkinForms(WM_SKIN_REFIT);
}

void TSkinData::LoadCompressedSkin(const TCompressedStoredSkin& stored) {
    // An empty stored skin returns before BeginLoad: no notice is sent and the current skin stays.
    if (stored.IsEmpty()) return;
    BeginLoad();
    std::vector<uint8_t> container = stored.Unpack();
    SkinContainerReader reader(container);
    // A version mismatch ends the load with the skin already cleared by BeginLoad; an exception
    // from Unpack or ReadInt32 leaves without FinishLoad, so no changed or refit notice is sent.
    if (reader.ReadInt32() != kSkinContainerVersion) {
        FinishLoad(false);
        return;
    }
    try {
        SkinPictureSet pictures;
        reader.ReadPictures(pictures);
        // The pictures are moved in only after ReadPictures has read the whole set, but
        // ReadDescription can still throw after this point.
        picture_ = std::move(pictures.picture);
        inactivepicture_ = std::move(pictures.inactivepicture);
        mask_ = std::move(pictures.mask);
        activepictures_ = std::move(pictures.activepictures);
        ReadDescription(DescriptionFromCp1252(reader.ReadLines()));
    } catch (...) {
        // Drawing never sees half a skin: what was read before the failure goes too.
        ClearSkin();
        throw;
    }
    FinishLoad(true);
}

void TSkinData::LoadStoredSkin(const TStoredSkin& stored) {
    BeginLoad();
    SkinIniFile ini = DescriptionFromCp1252(stored.IniStrings());
    // Any of these five sections missing ends the load empty before anything is read;
    // [POPUPWINDOW] and [HINTWINDOW] are not required.
    for (std::string_view s : {"VERSION", "PICTURES", "FORMINFO", "SKINOBJECTS", "SKINCONTROLS"}) {
        if (!ini.SectionExists(s)) {
            FinishLoad(false);
            return;
        }
    }
    // Runs outside the try, and ClearSkin keeps version_, so the version strings from a later
    // failed read stay.
    ReadVersion(ini);
    const SkinPictureSet& p = stored.Pictures();
    // The pictures are copied, so the stored skin keeps its own set.
    picture_ = p.picture;
    inactivepicture_ = p.inactivepicture;
    mask_ = p.mask;
    activepictures_ = p.activepictures;
    try {
        ReadFrameSections(ini);
    } catch (...) {
        ClearSkin();
        throw;
    }
    FinishLoad(true);
}

int TSkinData::FindObjectRecord(std::string_view name) const {
    // A linear scan, so with duplicate names the earliest record wins.
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]->SectionName == name) return static_cast<int>(i);
    return -1;
}

int TSkinData::FindControlRecord(std::string_view name) const {
    for (size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i]->SectionName == name) return static_cast<int>(i);
    return -1;
}

const TDataSkinObject* TSkinData::ObjectRecord(int index) const {
    // The negative check comes before the size_t conversion, which would otherwise turn -1 into a
    // huge index.
    return index >= 0 && size_t(index) < objects_.size() ? objects_[size_t(index)].get() : nullptr;
}

const TDataSkinControl* TSkinData::ControlRecord(int index) const {
    return index >= 0 && size_t(index) < controls_.size() ? controls_[size_t(index)].get() : nullptr;
}

const gfx::Bitmap* TSkinData::ActivePicture(int index) const {
    if (index < 0 || size_t(index) >= activepictures_.size()) return nullptr;
    return &activepictures_[size_t(index)];
}

void TSkinData::ClearSkin() {
    objects_.clear();
    controls_.clear();
    activepictures_.clear();
    // A picture index of -1 means no picture, and ActivePicture returns nullptr for it.
    popupWindow_.windowpictureindex = -1;
    hintWindow_.windowpictureindex = -1;
    picture_ = gfx::Bitmap();
    inactivepicture_ = gfx::Bitmap();
    mask_ = gfx::Bitmap();
    empty_ = true;
}

void TSkinData::NotifySkinForms(unsigned message) {
    if (!sink_) return;
    SkinFormId owner = sink_->OwnerForm();
    if (!owner) return;
    // The owner gets the message first; the loop below skips the owner, so it is not sent the
    // message twice.
    sink_->Send(owner, message, this, kSkinNoticeLParam);
    for (SkinFormId form : sink_->Forms())
        if (form != owner) sink_->Send(form, message, this, kSkinNoticeLParam);
}

void TSkinData::ReadDescription(const SkinIniFile& ini) {
    ReadVersion(ini);
    ReadFrameSections(ini);
}

void TSkinData::ReadVersion(const SkinIniFile& ini) {
    SkinSectionReader r(ini, "VERSION");
    version_.skinname = r.String("skinname");
    version_.skinauthor = r.String("skinauthor");
    version_.authoremail = r.String("authoremail");
    version_.authorurl = r.String("authorurl");
    version_.skincomments = r.String("skincomments");
}

void TSkinData::ReadFrameSections(const SkinIniFile& ini) {
    formInfo_.ReadFrom(ini);
    popupWindow_.ReadFrom(ini);
    hintWindow_.ReadFrom(ini);
    ReadObjectList(ini);
    ReadControlList(ini);
}

namespace {

// Splits "name:kind" at the first colon; false when there is none.
bool SplitEntry(const std::string& entry, std::string& name, std::string_view& kind) {
    // The split is at the first colon: "a:b:c" gives name "a" and kind "b:c". kind views entry, so
    // it is only valid while entry lives.
    size_t colon = entry.find(':');
    if (colon == std::string::npos) return false;
    name = entry.substr(0, colon);
    kind = std::string_view(entry).substr(colon + 1);
    return true;
}

}  // namespace

void TSkinData::ReadObjectList(const SkinIniFile& ini) {
    // Keys 0 to count-1 in order; only those present are visited, so a huge count costs
    // nothing.
    int count = ini.ReadInteger("SKINOBJECTS", "count", 0);
    // Entries without a colon or of an unknown kind are skipped, so a record's index need not
    // equal its key number.
    for (const SkinIniFile::NumberedValue& numbered : ini.NumberedValues("SKINOBJECTS", count)) {
        std::string name;
        std::string_view kind;
        if (!SplitEntry(*numbered.value, name, kind)) continue;
        auto record = CreateObjectRecord(kind, std::move(name));
        if (!record) continue;
        objects_.push_back(std::move(record));
        // ReadFrom runs after the record is in the list; if it throws, the record stays until the
        // caller's ClearSkin.
        objects_.back()->ReadFrom(ini);
    }
}

void TSkinData::ReadControlList(const SkinIniFile& ini) {
    // Keys 0 to count-1 in order; only those present are visited, so a huge count costs
    // nothing.
    int count = ini.ReadInteger("SKINCONTROLS", "count", 0);
    // The same skipping rules as for objects apply to controls.
    for (const SkinIniFile::NumberedValue& numbered : ini.NumberedValues("SKINCONTROLS", count)) {
        std::string name;
        std::string_view kind;
        if (!SplitEntry(*numbered.value, name, kind)) continue;
        auto record = CreateControlRecord(kind, std::move(name));
        if (!record) continue;
        controls_.push_back(std::move(record));
        controls_.back()->ReadFrom(ini);
    }
}

}  // namespace skin
