#pragma once
// A tiny Hunspell dictionary in the form Debian ships (UTF-8, one-character flags), with
// the affix features the real ones use: strip, append, condition, cross product, and a
// few they do not (continuation classes, FORBIDDENWORD, ONLYINCOMPOUND, NEEDAFFIX).

namespace trovik::test {

inline constexpr const char* kFixtureAff = R"(SET UTF-8
TRY esianrtolcdugmphbyfvkwz
# flags of roots that are no words of their own
FORBIDDENWORD !
ONLYINCOMPOUND c
NEEDAFFIX n

PFX U Y 1
PFX U   0     un         .

SFX D Y 4
SFX D   0     d          e
SFX D   y     ied        [^aeiou]y
SFX D   0     ed         [^ey]
SFX D   0     ed         [aeiou]y

SFX S Y 4
SFX S   y     ies        [^aeiou]y
SFX S   0     s          [aeiou]y
SFX S   0     es         s
SFX S   0     s          [^sy]

SFX N N 1
SFX N   y     iness/S    [^aeiou]y

SFX K Y 4
SFX K   а     и          [гкх]а
SFX K   а     е          а
SFX K   а     у          а
SFX K   ка    ек         ка

SFX V Y 2
SFX V   ть    л          ть
SFX V   ть    ли         ть

SFX W Y 1
SFX W   ь     и          ь

SFX P Y 2
SFX P   ень   ня         ень
SFX P   ень   нём        ень
)";

inline constexpr const char* kFixtureDic = R"(15
w/D
study/DS
stopped/U
biggest
play/DSU
happy/N
кошка/K
стать/V
сталь/W
пень/P
ёлка/K
forbid/D!
1th/c
bound/nD
cat
)";

}  // namespace trovik::test
