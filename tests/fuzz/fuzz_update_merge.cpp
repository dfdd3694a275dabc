const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
/ const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
/ const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
M const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
g const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
g const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
p const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
f const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
f const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
y const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
m const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
y const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
w const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
h const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
v const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
h const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
f const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
h const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
, const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
/ const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
/ const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
h const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
m const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
g const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
v const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
v const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
, const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
p const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
f const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
w const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
v const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
h const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
y const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
/ const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
/ const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
w const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
.const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
#const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
"    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
    result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
y const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
/ const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
.const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
h const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
"    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
    result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
#const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
"    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
    result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
y const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
/ const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
p const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
_ const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
m const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
g const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
.const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
h const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
"    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
    result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
#const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
< const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
Q const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
C const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
A const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
p const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
p const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
> const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
#const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
< const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
Q const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
F const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
> const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
#const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
< const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
Q const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
S const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
g const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
> const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
#const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
< const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
Q const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
T const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
m const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
p const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
y const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
D const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
> const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
#const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
< const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
> const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
#const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
< const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
b const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
> const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
m const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
p const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
{
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    Q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    S const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    F const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    Q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    S const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    F const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    Q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    B const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    A const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    B const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    / const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    / const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    h const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    b const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    h const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    m const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    v const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    w const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    F const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     Q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     S const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();& const bool refused =
                                                                                                        result.outcome ==
                                                                                                            UpdateResult::
                                                                                                                NothingToUpdate ||
                                                                                                        result.outcome ==
                                                                                                            UpdateResult::
                                                                                                                NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     h const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     h const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();* const bool refused =
                                                                                                        result.outcome ==
                                                                                                            UpdateResult::
                                                                                                                NothingToUpdate ||
                                                                                                        result.outcome ==
                                                                                                            UpdateResult::
                                                                                                                NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     6 const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     4 const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     z const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added)
         std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                             result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    {
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();

        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        Q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        F const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         h const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                                 result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        ;
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();

        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         !const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
                 .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                       result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          Q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          I const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          O const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          D const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          v const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          : const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          : const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          W const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          O const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          | const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          Q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          I const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          O const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          D const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          v const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          : const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          : const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          T const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                                  result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         | const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         | const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
                 .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                       result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         w const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          z const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                                  result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         !const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         = const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         z const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                                 result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();

        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        F const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
         result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         w const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         % const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
         result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         P const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         b const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();
          h const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                 result.outcome == UpdateResult::NotWritten;
          if ((refused && after != before) || after.size() != before.size() + result.added)
              std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                                  result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                                 result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        ;
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();

        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
    }
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
}
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
/ const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
/ const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
m const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
p const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
x const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
"    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
    result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
C const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
"    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
    result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
L const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
L const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
V const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
M const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
F const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
z const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
z const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
I const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
z const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                      result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();* const bool refused =
                                                                                                    result.outcome ==
                                                                                                        UpdateResult::
                                                                                                            NothingToUpdate ||
                                                                                                    result.outcome ==
                                                                                                        UpdateResult::
                                                                                                            NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                      result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                      result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 h const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();* const bool refused =
                                                                                                    result.outcome ==
                                                                                                        UpdateResult::
                                                                                                            NothingToUpdate ||
                                                                                                    result.outcome ==
                                                                                                        UpdateResult::
                                                                                                            NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();* const bool refused =
                                                                                                    result.outcome ==
                                                                                                        UpdateResult::
                                                                                                            NothingToUpdate ||
                                                                                                    result.outcome ==
                                                                                                        UpdateResult::
                                                                                                            NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();* const bool refused =
                                                                                                    result.outcome ==
                                                                                                        UpdateResult::
                                                                                                            NothingToUpdate ||
                                                                                                    result.outcome ==
                                                                                                        UpdateResult::
                                                                                                            NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                      result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 v const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added)
     std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate
                                         || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
{
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    A const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    = const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    1 const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    h const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    *const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    A const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    v const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    [const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
    ] const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    = const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    {
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();* const bool refused =
                                                                                                            result.outcome ==
                                                                                                                UpdateResult::
                                                                                                                    NothingToUpdate ||
                                                                                                            result.outcome ==
                                                                                                                UpdateResult::
                                                                                                                    NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         v const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                                 result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        [const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
            if ((refused && after != before) || after.size() != before.size() + result.added)
                std::abort();
            0 const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                   result.outcome == UpdateResult::NotWritten;
            if ((refused && after != before) || after.size() != before.size() + result.added)
                std::abort();
        ] const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
        r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
        if ((refused && after != before) || after.size() != before.size() + result.added)
            std::abort();
    }
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     v const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added)
         std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                             result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    w const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    Q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    C const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    A const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     A const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     A const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     v const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added)
         std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                             result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    Q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    T const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    m const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    D const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     !const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
         .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     V const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
      if ((refused && after != before) || after.size() != before.size() + result.added)
          std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                              result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added)
         std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                             result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    F const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
     result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     m const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
     result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added)
         std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                             result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    (    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
a    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
u    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
t    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
o    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
f    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
o    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
r    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
m    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
a    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
t    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
{    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
Q    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
S    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
e    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
t    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
t    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
i    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
n    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
g    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
s    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
N    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
a    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
t    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
i    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
v    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
e    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
F    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
o    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
r    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
m    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
a    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
t    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
,    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
Q    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
S    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
e    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
t    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
t    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
i    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
n    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
g    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
s    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
I    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
n    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
i    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
F    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
o    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
r    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
m    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
a    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
t    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
}    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
)    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    Q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    S const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
P const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
h const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 f const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 m const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 Q const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 S const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 g const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 s const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 : const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 : const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 U const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 s const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 S const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 c const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 p const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();

 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 f const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 l const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 f const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 l const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 P const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 h const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 (const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  Q const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  S const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  r const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  i const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  n const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  g const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  L const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  i const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  r const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  a const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  l const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
   if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
   "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
   result.outcome == UpdateResult::NotWritten;
   if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
   s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
   if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
   e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
   if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
   t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
   if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
   t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
   if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
   i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
   if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
   n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
   if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
   g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
   if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
   s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
   if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
   "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
   result.outcome == UpdateResult::NotWritten;
   if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
      const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
;
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
p const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
F const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
= const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
f const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
.const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
f const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
P const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
h const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 Q const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 S const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 g const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 L const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 l const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 (const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
  result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  u const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  p const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  d const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  a const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
      .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  d const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  l const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  l const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
  result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
;
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
y const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
F const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
= const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
f const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
.const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
f const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
P const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
h const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 Q const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 S const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 g const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 L const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 l const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 (const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
  result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  n const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  u const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  m const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  r const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  o const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  l const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  o const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  g const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  y const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
      .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  d const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  l const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  l const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
  result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
;
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
{
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    = const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    D const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    C const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 c const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 y const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 F const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 l const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
;
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
f const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 !const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 c const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 y const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 | const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 | const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 !const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 c const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 y const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 - const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 > const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 p const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 p const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 R const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 w const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 (
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     {
         const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
             result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         m const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
             result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
             result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         A const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         b const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
             result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
             result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
/ const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
"    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
    result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
     } const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added)
         std::abort();) const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 | const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 | const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();

 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 !const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 c const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 y const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 - const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 > const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 p const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 p const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 R const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 w const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 (
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     {
         const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
             result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         m const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
             result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
             result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         L const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         P const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         h const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
             result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                              result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
             result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
         c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                result.outcome == UpdateResult::NotWritten;
         if ((refused && after != before) || after.size() != before.size() + result.added)
             std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
/ const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
"    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
    result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
     } const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added)
         std::abort();) const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
q const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
F const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
 result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 c const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 m const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 k const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 h const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 c const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 y const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
 result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
;
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
}
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
Q const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
F const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
m const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 c const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 y const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 F const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 l const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
;
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
f const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 !const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 m const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 p const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 (const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  Q const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  I const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  O const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  D const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  v const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  i const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  c const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  : const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  : const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  R const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  a const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  d const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  O const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  n const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  l const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  y const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
q const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
F const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
 result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 c const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 h const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 c const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 y const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 "    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
 result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
;
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
y const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
B const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
y const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
= const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
m const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
.const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
A const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
;
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
0 const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
;
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
}
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
x const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
"    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
    result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
C const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
"    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
    result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
L const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
L const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
V const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
M const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
F const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
z const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
z const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
T const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
O const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
I const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
p const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                      result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                      result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 8 const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 _ const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();* const bool refused =
                                                                                                    result.outcome ==
                                                                                                        UpdateResult::
                                                                                                            NothingToUpdate ||
                                                                                                    result.outcome ==
                                                                                                        UpdateResult::
                                                                                                            NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                      result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                      result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 z const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 _ const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                      result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 z const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                        result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added)
     std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate
                                         || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
{
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    w const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    F const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     F const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     _ const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     < const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     h const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();* const bool refused =
                                                                                                        result.outcome ==
                                                                                                            UpdateResult::
                                                                                                                NothingToUpdate ||
                                                                                                        result.outcome ==
                                                                                                            UpdateResult::
                                                                                                                NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     > const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
      if ((refused && after != before) || after.size() != before.size() + result.added)
          std::abort();
      d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
      if ((refused && after != before) || after.size() != before.size() + result.added)
          std::abort();
      a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
      if ((refused && after != before) || after.size() != before.size() + result.added)
          std::abort();
      t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
      if ((refused && after != before) || after.size() != before.size() + result.added)
          std::abort();
      a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
      if ((refused && after != before) || after.size() != before.size() + result.added)
          std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                              result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     6 const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     4 const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
      if ((refused && after != before) || after.size() != before.size() + result.added)
          std::abort();
      s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
      if ((refused && after != before) || after.size() != before.size() + result.added)
          std::abort();
      i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
      if ((refused && after != before) || after.size() != before.size() + result.added)
          std::abort();
      z const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
      if ((refused && after != before) || after.size() != before.size() + result.added)
          std::abort();
      e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                             result.outcome == UpdateResult::NotWritten;
      if ((refused && after != before) || after.size() != before.size() + result.added)
          std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                              result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added)
         std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                             result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    w const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    F const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     F const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     B const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
         .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     D const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
      if ((refused && after != before) || after.size() != before.size() + result.added)
          std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                              result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     B const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
         .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                               result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     z const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
      if ((refused && after != before) || after.size() != before.size() + result.added)
          std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                              result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added)
         std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                             result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    Q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    S const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    L const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    b const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    = const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    K const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     F const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added)
         std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                             result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    U const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    R const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    = const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    m const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    U const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     F const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     , const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     F const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added)
         std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                             result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    Q const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    S const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    L const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    = const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    K const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    (const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     y const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     F const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     i const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
     if ((refused && after != before) || after.size() != before.size() + result.added)
         std::abort();) const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                                             result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    b const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    h const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    g const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    = const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    = const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    = const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    b const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    ;
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();

    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    n const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    b const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    f const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    = const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    r const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    c const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    o const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    m const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    = const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    = const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    U const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    p const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    d const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    a const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    R const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    e const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    s const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    u const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    l const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
    t const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
    if ((refused && after != before) || after.size() != before.size() + result.added)
        std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
N const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
h const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
g const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
T const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
U const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
p const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
| const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
| const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
.const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
c const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
m const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
= const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
= const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
U const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
p const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
R const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
l const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
N const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
W const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
;
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
f const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 f const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 u const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 s const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 !const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 = const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 u const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 c const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 h const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 n const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 g const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();& const bool refused =
                                                                                                    result.outcome ==
                                                                                                        UpdateResult::
                                                                                                            NothingToUpdate ||
                                                                                                    result.outcome ==
                                                                                                        UpdateResult::
                                                                                                            NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();& const bool refused =
                                                                                                    result.outcome ==
                                                                                                        UpdateResult::
                                                                                                            NothingToUpdate ||
                                                                                                    result.outcome ==
                                                                                                        UpdateResult::
                                                                                                            NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 !const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 (const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  r const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  s const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  u const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  l const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
      .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  o const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  u const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  c const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  o const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  m const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  !const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  = const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  U const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  p const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  d const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  a const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  R const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  s const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  u const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  l const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  : const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  : const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  N const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  o const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  h const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  i const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  n const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  g const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  T const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  o const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  U const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  p const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  d const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  a const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();& const bool
                                                                                                     refused =
                                                                                                         result
      .outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();& const bool
                                                                                                     refused =
                                                                                                         result
      .outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();

  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  r const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  s const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  u const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  l const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
      .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  o const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  u const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  c const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  o const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  m const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  !const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  = const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  U const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  p const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  d const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  a const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  R const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  s const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  u const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  l const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  : const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  : const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  N const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  o const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  W const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  r const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  i const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  n const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();& const bool
                                                                                                     refused =
                                                                                                         result
      .outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();& const bool
                                                                                                     refused =
                                                                                                         result
      .outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  r const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  s const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  u const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  l const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  t const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
      .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                            result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  a const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  d const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  d const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  e const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  d const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  = const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  = const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
  0 const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
b const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
;
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
i const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
f const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 f const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 s const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 z const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 (const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 !const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 = const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 b const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 f const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 o const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 s const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 i const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 z const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 (const bool refused =
      result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
  if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
     const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                          result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 + const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 r const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 s const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 u const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 l const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 t const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
     .const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                           result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 a const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 e const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();
 d const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
s const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
d const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
:    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
a const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
b const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
o const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
(const bool refused =
     result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
 if ((refused && after != before) || after.size() != before.size() + result.added) std::abort();)
    const bool refused = result.outcome == UpdateResult::NothingToUpdate ||
                         result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
;
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
e const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
t const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
u const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
r const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
n const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
0 const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
;
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
}
const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();

const bool refused =
    result.outcome == UpdateResult::NothingToUpdate || result.outcome == UpdateResult::NotWritten;
if ((refused && after != before) || after.size() != before.size() + result.added)
    std::abort();
