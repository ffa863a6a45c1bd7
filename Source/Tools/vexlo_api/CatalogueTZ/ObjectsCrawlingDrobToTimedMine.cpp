/*
 * Registers how a run of second-game object types, from the crawling drob to the timed mine, are
 * described to the types collection. AddTypes, where a class has it, registers the enums that
 * class uses. Each enum gets an "Enum_" name and a display label for every enumerator.
 * AddProperties binds display names to fields of the wrapped record mTlv. It then, for some
 * classes, lists required animation ids through AddResources, which adds them in the written order
 * to either the path or the camera group chosen by AddResourceTo. The Thune and its spawner pass
 * the same resource table, so their required animations always match.
 */
#include "vexlo_api/CatalogueTZ/ObjectsCrawlingDrobToTimedMine.hpp"

namespace TZTlvs {

namespace {
// The animations a Thune needs, whether placed or spawned.
constexpr int kThuneResources[] = {447, 453, 448, 422, 423, 420, 444, 446, 428, 434, 435, 425, 426, 437, 430, 429,
    427, 432, 433, 443, 454, 431, 421, 424, 439, 438, 436, 452, 441, 442, 440};
} // namespace

// Registers two enums, State and CrawlDirection, each under its own "Enum_" name and with one
// label per enumerator.
void Path_CrawlingDrob::AddTypes(TypesCollectionBase& types)
{
    // eSleeping2Duplicate gets the label "Sleeping2 (Duplicate)", so it can still be told apart
    // from eSleeping by its label.
    types.AddEnum<::Path_CrawlingDrob::State>("Enum_CrawlingDrobState", {
        {::Path_CrawlingDrob::State::eSleeping, "Sleeping"},
        {::Path_CrawlingDrob::State::eSleeping2Duplicate, "Sleeping2 (Duplicate)"},
        {::Path_CrawlingDrob::State::eAwake, "Awake"},
    });
    types.AddEnum<::Path_CrawlingDrob::CrawlDirection>("Enum_CrawlDirection", {
        {::Path_CrawlingDrob::CrawlDirection::eLeft, "Left"},
        {::Path_CrawlingDrob::CrawlDirection::eRight, "Right"},
        {::Path_CrawlingDrob::CrawlDirection::eRandom, "Random"},
    });
}

// Binds six record fields, then requires 18 animations on the path.
void Path_CrawlingDrob::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "State", mTlv.mState);
    BindProperty(types, "Crawl Direction", mTlv.mCrawlDirection);
    BindProperty(types, "Panic Switch ID", mTlv.mPanicSwitchId);
    BindProperty(types, "Respawn On Death", mTlv.mRespawnOnDeath);
    // The braced list binds to AddResources' const int(&)[N] parameter, so N is deduced as 18
    // here. Each id is wrapped in an AnimId and added in the order written.
    AddResources(*this, AddResourceTo::ePath, {458, 468, 470, 472, 460, 455, 471, 461, 465, 467, 469, 464, 463, 459,
        462, 466, 456, 457});
}

// Binds 32 fields, the most in this file, then requires two path animations.
void Path_DrobGetPants::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Start State", mTlv.mStartState);
    BindProperty(types, "Pause Time", mTlv.mPauseTime);
    BindProperty(types, "Pause Left Min", mTlv.mPauseLeftMin);
    BindProperty(types, "Pause Left Max", mTlv.mPauseLeftMax);
    BindProperty(types, "Pause Right Min", mTlv.mPauseRightMin);
    BindProperty(types, "Pause Right Max", mTlv.mPauseRightMax);
    BindProperty(types, "Shoot Possessed Drobs", mTlv.mShootPossessedDrobs);
    BindProperty(types, "Shoot On Sight Delay", mTlv.mShootOnSightDelay);
    BindProperty(types, "Bullet Shoot Count", mTlv.mBulletShootCount);
    // Fields labelled unknown or "(Unused?)" are bound the same way as the rest; the wording lives
    // only in the label string.
    BindProperty(types, "unknown1", mTlv.mUnknown1);
    BindProperty(types, "Code 1", mTlv.mCode1);
    BindProperty(types, "Code 2", mTlv.mCode2);
    BindProperty(types, "Chase Ixo When Spotted", mTlv.mChaseIxoWhenSpotted);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Panic Timeout", mTlv.mPanicTimeout);
    BindProperty(types, "Amount Of Panic Sounds (Unused?)", mTlv.mAmountOfPanicSoundsUnused);
    BindProperty(types, "Panic Sound Timeout (Unused?)", mTlv.mPanicSoundTimeoutUnused);
    BindProperty(types, "Stop Chase Delay", mTlv.mStopChaseDelay);
    BindProperty(types, "Time To Wait Before Chase", mTlv.mTimeToWaitBeforeChase);
    BindProperty(types, "Drob Bound/Persist ID", mTlv.mDrobBoundPersistId);
    BindProperty(types, "Alerted Listen Time", mTlv.mAlertedListenTime);
    BindProperty(types, "Percent Say What", mTlv.mPercentSayWhat);
    BindProperty(types, "Percent Beat Varnoki", mTlv.mPercentBeatVarnoki);
    BindProperty(types, "Talk To Ixo (Unused?)", mTlv.mTalkToIxoUnused);
    BindProperty(types, "Don't Shoot (Unused?)", mTlv.mDontShootUnused);
    BindProperty(types, "Z Shoot Delay", mTlv.mZShootDelay);
    BindProperty(types, "Stay Awake", mTlv.mStayAwake);
    BindProperty(types, "Disable Resources", mTlv.mDisableResources);
    // The unit, grids, appears only in the label; the field is bound as stored.
    BindProperty(types, "Noise Wake Up Distance (Grids)", mTlv.mNoiseWakeUpDistance);
    BindProperty(types, "Drob Spawner Switch ID", mTlv.mDrobSpawnerSwitchId);
    BindProperty(types, "Unlimited Spawns", mTlv.mUnlimitedSpawns);
    // Path_DrobGetWings requires the same two ids, 709 and 710. Each method writes its own
    // literal, so editing one list leaves the other unchanged.
    AddResources(*this, AddResourceTo::ePath, {709, 710});
}

// Binds 16 fields and, like Path_DrobGetPants, requires animations 709 and 710 on the path.
void Path_DrobGetWings::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Spawn Delay State", mTlv.mSpawnDelayState);
    BindProperty(types, "Spawn Move Delay", mTlv.mSpawnMoveDelay);
    BindProperty(types, "Patrol Pause Min", mTlv.mPatrolPauseMin);
    BindProperty(types, "Patrol Pause Max", mTlv.mPatrolPauseMax);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Panic Delay", mTlv.mPanicDelay);
    BindProperty(types, "Give Up Chase Delay", mTlv.mGiveUpChaseDelay);
    BindProperty(types, "Pre-chase Delay", mTlv.mPreChaseDelay);
    BindProperty(types, "Drob Bound/Persist ID", mTlv.mDrobBoundPersistId);
    BindProperty(types, "Alerted Listen Time", mTlv.mAlertedListenTime);
    BindProperty(types, "Spawner Switch ID", mTlv.mSpawnerSwitchId);
    BindProperty(types, "Grenade Delay", mTlv.mGrenadeDelay);
    BindProperty(types, "Max Velocity", mTlv.mMaxVelocity);
    BindProperty(types, "Launch Grenade Switch ID", mTlv.mLaunchGrenadeSwitchId);
    // The label is spelt "Persistant" while the field is mPersistent. Anything matching on the
    // label must use the label's spelling.
    BindProperty(types, "Persistant", mTlv.mPersistent);
    AddResources(*this, AddResourceTo::ePath, {709, 710});
}

// Registers seven sound choices. eSackHitDuplicate is labelled "Sack Hit (duplicate)" so its label
// differs from eSackHit's "Sack Hit".
void Path_CrawlingDrobButton::AddTypes(TypesCollectionBase& types)
{
    types.AddEnum<CrawlingDrobButtonSounds>("Enum_CrawlingDrobButtonSounds", {
        {CrawlingDrobButtonSounds::eNone, "None"},
        {CrawlingDrobButtonSounds::eSackHit, "Sack Hit"},
        {CrawlingDrobButtonSounds::eFallingItemPresence2, "Falling Item Presence 2"},
        {CrawlingDrobButtonSounds::eSecurityOrb, "Security Orb"},
        {CrawlingDrobButtonSounds::eSackHitDuplicate, "Sack Hit (duplicate)"},
        {CrawlingDrobButtonSounds::eBullet, "Bullet"},
        {CrawlingDrobButtonSounds::eIxoGenericMovement, "Ixo Generic Movement"},
    });
}

// Binds five fields with the three-argument form and one with an extra false, then requires two
// path animations.
void Path_CrawlingDrobButton::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Action", mTlv.mAction);
    BindProperty(types, "On Sound", mTlv.mOnSound);
    BindProperty(types, "Off Sound", mTlv.mOffSound);
    // This is the only binding of this object given the trailing false argument.
    BindProperty(types, "Sound Direction", mTlv.mSoundDirection, false);
    AddResources(*this, AddResourceTo::ePath, {514, 515});
}

// Registers four enums: the Bruxxal kind, start direction, spawn type and behavior.
void Path_Bruxxal::AddTypes(TypesCollectionBase& types)
{
    types.AddEnum<BruxxalTypes>("Enum_BruxxalTypes", {
        {BruxxalTypes::eNormal, "Normal"},
        {BruxxalTypes::eStoryKelmo, "Story Kelmo"},
        {BruxxalTypes::eStoryTullan, "Story Tullan"},
        {BruxxalTypes::eStoryGrusk, "Story Grusk"},
        {BruxxalTypes::eNormal4, "Normal 4"},
        {BruxxalTypes::eNormal5, "Normal 5"},
    });
    // Registered as "Enum_BruxxalStartDirection", a name distinct from the Hask spawner's
    // "Enum_HaskSpawnerStartDirection", though both list Right before Left.
    types.AddEnum<::Path_Bruxxal::StartDirection>("Enum_BruxxalStartDirection", {
        {::Path_Bruxxal::StartDirection::eRight, "Right"},
        {::Path_Bruxxal::StartDirection::eLeft, "Left"},
    });
    types.AddEnum<::Path_Bruxxal::SpawnType>("Enum_BruxxalSpawnType", {
        {::Path_Bruxxal::SpawnType::eRegularSpawn, "Regular Spawn"},
        {::Path_Bruxxal::SpawnType::eFacingLeft, "Facing Left"},
        {::Path_Bruxxal::SpawnType::eFacingRight, "Facing Right"},
        {::Path_Bruxxal::SpawnType::eFullSpawnEffects, "Full Spawn Effects"},
    });
    types.AddEnum<::Path_Bruxxal::Behavior>("Enum_BruxxalBehavior", {
        {::Path_Bruxxal::Behavior::eIgnoreWalls, "Ignore Walls"},
        {::Path_Bruxxal::Behavior::eCheckForWalls, "Check For Walls"},
    });
}

// Binds 13 fields, then requires four animations on the path.
void Path_Bruxxal::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Behavior", mTlv.mBehavior);
    BindProperty(types, "Scream Help Delay", mTlv.mScreamHelpDelay);
    BindProperty(types, "Help Switch ID", mTlv.mHelpSwitchId);
    BindProperty(types, "To Calm Delay", mTlv.mToCalmDelay);
    BindProperty(types, "Spawn Switch ID", mTlv.mSpawnSwitchId);
    BindProperty(types, "Spawn Type", mTlv.mSpawnType);
    BindProperty(types, "Spawn Delay", mTlv.mSpawnDelay);
    BindProperty(types, "Bruxxal Type", mTlv.mBruxxalType);
    BindProperty(types, "Death Switch ID", mTlv.mDeathSwitchId);
    BindProperty(types, "Play Movie Switch ID", mTlv.mPlayMovieSwitchId);
    // "fmv ID" appears only in the label; the value is bound as a plain field.
    BindProperty(types, "Movie To Play (fmv ID)", mTlv.mMovieToPlay);
    AddResources(*this, AddResourceTo::ePath, {194, 144, 219, 169});
}

// This switch's scale type is nested in its record and registered as "Enum_BruxxalSwitchScale",
// with the labels Half and Full.
void Path_BruxxalSwitch::AddTypes(TypesCollectionBase& types)
{
    types.AddEnum<::Path_BruxxalSwitch::Scale>("Enum_BruxxalSwitchScale", {
        {::Path_BruxxalSwitch::Scale::eHalf, "Half"},
        {::Path_BruxxalSwitch::Scale::eFull, "Full"},
    });
}

// Binds five fields and adds no animation resources. X and Y positions are bound as two separate
// properties.
void Path_BruxxalSwitch::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "OK Switch ID", mTlv.mOkSwitchId);
    BindProperty(types, "Fail Switch ID", mTlv.mFailSwitchId);
    BindProperty(types, "X Position", mTlv.mXPosition);
    BindProperty(types, "Y Position", mTlv.mYPosition);
}

// Binds the start switch, the countdown time and the stop switch, and adds no resources.
void Path_GasCountDown::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Start Timer Switch ID", mTlv.mStartTimerSwitchId);
    BindProperty(types, "Gas Countdown Time", mTlv.mGasCountdownTime);
    BindProperty(types, "Stop Timer Switch ID", mTlv.mStopTimerSwitchId);
}

// Binds five fields and adds no animation resources.
void Path_FallingItem::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Fall Interval", mTlv.mFallInterval);
    BindProperty(types, "Max Falling Items", mTlv.mMaxFallingItems);
    BindProperty(types, "Reset Switch ID After Use", mTlv.mResetSwitchIdAfterUse);
}

// Adds three camera animations before four path animations. The path list {788, 805, 664, 775} is
// the same one Path_MeatSack uses, but it is written out separately in each method.
void Path_BoneBag::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Bone Fall Direction", mTlv.mBoneFallDirection);
    BindProperty(types, "X Velocity", mTlv.mXVelocity);
    BindProperty(types, "Y Velocity", mTlv.mYVelocity);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Bone Amount", mTlv.mBoneAmount);
    AddResources(*this, AddResourceTo::eCamera, {666, 665, 667});
    AddResources(*this, AddResourceTo::ePath, {788, 805, 664, 775});
}

// Binds three fields and adds no resources.
void Path_SecurityClaw::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Unknown", mTlv.mUnknown);
}

void Path_FootSwitch::AddTypes(TypesCollectionBase& types)
{
    // The enum type is FootSwitchTriggerBy but it is registered as "Enum_FootSwitchTriggeredBy",
    // so the two names differ slightly.
    types.AddEnum<FootSwitchTriggerBy>("Enum_FootSwitchTriggeredBy", {
        {FootSwitchTriggerBy::eIxo, "Ixo"},
        {FootSwitchTriggerBy::eAnyone, "Anyone"},
    });
}

// Binds four fields and adds no resources.
void Path_FootSwitch::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Action", mTlv.mAction);
    BindProperty(types, "Triggered By", mTlv.mTriggeredBy);
}

// Binds three fields and adds no resources.
void Path_ZzzSpawner::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Switch ID", mTlv.mSwitchId);
    BindProperty(types, "Zzz Interval", mTlv.mZzzInterval);
}

// Registers StartDirection as "Enum_HaskSpawnerStartDirection", with Right listed before Left.
void Path_HaskSpawner::AddTypes(TypesCollectionBase& types)
{
    types.AddEnum<StartDirection>("Enum_HaskSpawnerStartDirection", {
        {StartDirection::eRight, "Right"},
        {StartDirection::eLeft, "Left"},
    });
}

// Binds eight fields and adds no animation resources.
void Path_HaskSpawner::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Max Hasks", mTlv.mMaxHasks);
    BindProperty(types, "Max Hasks At A Time", mTlv.mMaxHasksAtATime);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Hask Spawn Interval", mTlv.mHaskSpawnInterval);
    BindProperty(types, "Spawner Switch ID", mTlv.mSpawnerSwitchId);
    BindProperty(types, "Listen To Drobs", mTlv.mListenToDrobs);
    BindProperty(types, "Chase Delay", mTlv.mChaseDelay);
}

// Binds only the record's two padding fields and adds no resources.
void Path_Null_63::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "padding1", mTlv.mPadding1);
    BindProperty(types, "padding2", mTlv.mPadding2);
}

// Binds 14 fields, then requires the shared Thune table on the path.
void Path_Thune::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Attack Delay", mTlv.mAttackDelay);
    // The limit of 6 appears only in the label text; this binding passes the field as any other.
    BindProperty(types, "Patrol Type Run Or Walk Chance (6 Max)", mTlv.mPatrolTypeRunOrWalkChance);
    BindProperty(types, "Left Min Delay", mTlv.mLeftMinDelay);
    BindProperty(types, "Left Max Delay", mTlv.mLeftMaxDelay);
    BindProperty(types, "Right Min Delay", mTlv.mRightMinDelay);
    BindProperty(types, "Right Max Delay", mTlv.mRightMaxDelay);
    BindProperty(types, "Pause After Chase Delay", mTlv.mPauseAfterChaseDelay);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Roar Randomly", mTlv.mRoarRandomly);
    BindProperty(types, "Persistant", mTlv.mPersistent);
    BindProperty(types, "Possessed Max Whirl Attack Duration", mTlv.mPossessedMaxWhirlAttackDuration);
    // This is the only Thune binding given a trailing false. The spawner's matching "Thune Unused"
    // field is bound without it.
    BindProperty(types, "Unused", mTlv.mUnused, false);
    BindProperty(types, "Kill Enemy", mTlv.mKillEnemy);
    // Passes kThuneResources, so N is 31. Path_ThuneSpawner passes the same array, so changing it
    // changes both objects' required animations.
    AddResources(*this, AddResourceTo::ePath, kThuneResources);
}

void Path_ThuneSpawner::AddTypes(TypesCollectionBase& types)
{
    // Besides Left and Right, the spawn direction offers eNone, labelled "None".
    types.AddEnum<ThuneSpawnDirection>("Enum_ThuneSpawnDirection", {
        {ThuneSpawnDirection::eNone, "None"},
        {ThuneSpawnDirection::eLeft, "Left"},
        {ThuneSpawnDirection::eRight, "Right"},
    });
}

// Binds the Thune's 14 fields under labels prefixed "Thune ", then the spawner's own switch and
// direction, 16 in all.
void Path_ThuneSpawner::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Thune Scale", mTlv.mThuneScale);
    BindProperty(types, "Thune Attack Delay", mTlv.mThuneAttackDelay);
    BindProperty(types, "Thune Patrol Type Run Or Walk Chance (6 Max)", mTlv.mThunePatrolTypeRunOrWalkChance);
    BindProperty(types, "Thune Left Min Delay", mTlv.mThuneLeftMinDelay);
    BindProperty(types, "Thune Left Max Delay", mTlv.mThuneLeftMaxDelay);
    BindProperty(types, "Thune Right Min Delay", mTlv.mThuneRightMinDelay);
    BindProperty(types, "Thune Right Max Delay", mTlv.mThuneRightMaxDelay);
    BindProperty(types, "Thune Pause After Chase Delay", mTlv.mThunePauseAfterChaseDelay);
    BindProperty(types, "Thune Disabled Resources", mTlv.mThuneDisabledResources);
    // The label is spelt "Randamly", unlike "Roar Randomly" on Path_Thune, so the two labels for
    // the same setting differ in spelling.
    BindProperty(types, "Thune Roar Randamly", mTlv.mThuneRoarRandomly);
    BindProperty(types, "Thune Persistant", mTlv.mThunePersistent);
    BindProperty(types, "Thune Whirl Attack Duration", mTlv.mThuneWhirlAttackDuration);
    BindProperty(types, "Thune Unused", mTlv.mThuneUnused);
    BindProperty(types, "Thune Kill Enemy", mTlv.mThuneKillEnemy);
    BindProperty(types, "Spawner Switch ID", mTlv.mSpawnerSwitchId);
    BindProperty(types, "Thune Spawn Direction", mTlv.mThuneSpawnDirection);
    AddResources(*this, AddResourceTo::ePath, kThuneResources);
}

// Binds seven fields, then requires three path animations.
void Path_PibboSpawner::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Time Until Turning Around", mTlv.mTimeUntilTurningAround);
    BindProperty(types, "Start Direction", mTlv.mStartDirection);
    BindProperty(types, "Scale", mTlv.mScale);
    // The increment-on-death rule appears only in the label; the binding itself is the plain form.
    BindProperty(types, "Switch ID (increment by 1 on death)", mTlv.mSwitchId);
    BindProperty(types, "Spawn Interval", mTlv.mSpawnInterval);
    BindProperty(types, "Max Pibbos", mTlv.mMaxPibbos);
    BindProperty(types, "Spawner Switch ID", mTlv.mSpawnerSwitchId);
    AddResources(*this, AddResourceTo::ePath, {605, 606, 607});
}

// Registers five entrance types, two of which are labelled "Unused".
void Path_Skivvane::AddTypes(TypesCollectionBase& types)
{
    types.AddEnum<::Path_Skivvane::EntranceType>("Enum_SkivvaneEntranceType", {
        {::Path_Skivvane::EntranceType::eNormalPatrol, "Normal Patrol"},
        {::Path_Skivvane::EntranceType::eNormalSurpriseWeb, "Normal Surprise Web"},
        {::Path_Skivvane::EntranceType::eSlightlyHigherSpawnSurpriseWeb, "Slightly Higher Spawn Surprise Web"},
        {::Path_Skivvane::EntranceType::eUnusedScaleToLeftGridSize, "Unused Scale To Left Grid Size"},
        {::Path_Skivvane::EntranceType::eUnusedScaleToRightGridSize, "Unused Scale To Right Grid Size"},
    });
}

// Binds 11 fields, then requires 37 path animations, the longest list in this file.
void Path_Skivvane::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Entrance Type", mTlv.mEntranceType);
    BindProperty(types, "Alone - Chase Delay", mTlv.mAloneChaseDelay);
    BindProperty(types, "Surprise Web Delay", mTlv.mSurpriseWebDelay);
    BindProperty(types, "Meat Eating Time", mTlv.mMeatEatingTime);
    BindProperty(types, "Group - Chase Delay", mTlv.mGroupChaseDelay);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
    BindProperty(types, "Surprise Web Switch ID", mTlv.mSurpriseWebSwitchId);
    BindProperty(types, "Hiss Before Attacking", mTlv.mHissBeforeAttacking);
    BindProperty(types, "Delete When Out Of Sight", mTlv.mDeleteWhenOutOfSight);
    BindProperty(types, "Attack Gromeles", mTlv.mAttackGromeles);
    // N is deduced as 37 from this braced list, and the ids are added in the written order.
    AddResources(*this, AddResourceTo::ePath, {798, 402, 379, 413, 390, 389, 411, 404, 403, 418, 399, 391, 395, 394,
        393, 416, 414, 419, 400, 412, 409, 410, 398, 397, 401, 417, 405, 392, 408, 396, 407, 383, 388, 387, 386, 384,
        385});
}

// Binds only the scale and adds no resources.
void Path_SkivvaneWebLine::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Scale", mTlv.mScale);
}

// Binds the same five kinds of fields as Path_BoneBag: fall direction, X and Y velocity, scale and
// an amount.
void Path_MeatSack::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Meat Fall Direction", mTlv.mMeatFallDirection);
    BindProperty(types, "X Velocity", mTlv.mXVelocity);
    BindProperty(types, "Y Velocity", mTlv.mYVelocity);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Amount Of Meat", mTlv.mAmountOfMeat);
    // Camera animations 789 and 790 are added before the shared path list, which is the same one
    // Path_BoneBag adds.
    AddResources(*this, AddResourceTo::eCamera, {789, 790});
    AddResources(*this, AddResourceTo::ePath, {788, 805, 664, 775});
}

// Binds the kill and release switch ids, then requires two path animations.
void Path_TorturedVarnoki::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Kill Switch ID", mTlv.mKillSwitchId);
    BindProperty(types, "Release Switch ID", mTlv.mReleaseSwitchId);
    AddResources(*this, AddResourceTo::ePath, {855, 858});
}

// Binds five fields, two of them labelled "(Unused?)", and adds no animation resources.
void Path_TimedMine::AddProperties(TypesCollectionBase& types)
{
    BindProperty(types, "Switch ID (Unused?)", mTlv.mSwitchIdUnused);
    BindProperty(types, "State (Unused?)", mTlv.mStateUnused);
    BindProperty(types, "Scale", mTlv.mScale);
    BindProperty(types, "Ticks Before Explosion", mTlv.mTicksBeforeExplosion);
    BindProperty(types, "Disabled Resources", mTlv.mDisabledResources);
}

} // namespace TZTlvs
