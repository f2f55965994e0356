#!/usr/bin/env bash
# scripts/list-skipped on a ctest log of four tests: one passed, one failed (whose output holds
# the word "Skipped"), one skipped with a reason of two lines and one skipped without a reason.
set -euo pipefail
script=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cat >"$log" <<'LOG'
Start testing: Dec 25 18:09 UTC
----------------------------------------------------------
1/4 Testing: A.Passes
1/4 Test: A.Passes
Command: "/b/tests/t" "--gtest_filter=A.Passes"
Directory: /b/tests
"A.Passes" start time: Dec 25 18:09 UTC
Output:
----------------------------------------------------------
[ RUN      ] A.Passes
[       OK ] A.Passes (0 ms)
<end of output>
Test time =   0.01 sec
----------------------------------------------------------
Test Passed.
"A.Passes" end time: Dec 25 18:09 UTC
"A.Passes" time elapsed: 00:00:00
----------------------------------------------------------

3/4 Testing: B.SkipsWithAReason
3/4 Test: B.SkipsWithAReason
Command: "/b/tests/t" "--gtest_filter=B.SkipsWithAReason"
Directory: /b/tests
"B.SkipsWithAReason" start time: Dec 25 18:09 UTC
Output:
----------------------------------------------------------
[ RUN      ] B.SkipsWithAReason
"mount --make-rslave /" failed: Invalid argument
/src/tests/b_test.cpp:12: Skipped
"ip netns exec" cannot start a program here
second line of the reason
[  SKIPPED ] B.SkipsWithAReason (41 ms)
[  SKIPPED ] 1 test, listed below:
[  SKIPPED ] B.SkipsWithAReason
<end of output>
Test time =   0.05 sec
----------------------------------------------------------
Test Pass Reason:
Skip regular expression found in output. Regex=[\[  SKIPPED \]]
"B.SkipsWithAReason" end time: Dec 25 18:09 UTC
"B.SkipsWithAReason" time elapsed: 00:00:00
----------------------------------------------------------

2/4 Testing: C.Fails
2/4 Test: C.Fails
Command: "/b/tests/t" "--gtest_filter=C.Fails"
Directory: /b/tests
"C.Fails" start time: Dec 25 18:09 UTC
Output:
----------------------------------------------------------
[ RUN      ] C.Fails
/src/tests/c_test.cpp:3: Skipped
not really
[  FAILED  ] C.Fails (0 ms)
<end of output>
Test time =   0.01 sec
----------------------------------------------------------
Test Failed.
"C.Fails" end time: Dec 25 18:09 UTC
"C.Fails" time elapsed: 00:00:00
----------------------------------------------------------

4/4 Testing: D.SkipsSilently
4/4 Test: D.SkipsSilently
Command: "/b/tests/t" "--gtest_filter=D.SkipsSilently"
Directory: /b/tests
"D.SkipsSilently" start time: Dec 25 18:09 UTC
Output:
----------------------------------------------------------
[ RUN      ] D.SkipsSilently
/src/tests/d_test.cpp:7: Skipped

[  SKIPPED ] D.SkipsSilently (0 ms)
<end of output>
Test time =   0.01 sec
----------------------------------------------------------
Test Pass Reason:
Skip regular expression found in output. Regex=[\[  SKIPPED \]]
"D.SkipsSilently" end time: Dec 25 18:09 UTC
"D.SkipsSilently" time elapsed: 00:00:00
----------------------------------------------------------

End testing: Dec 25 18:09 UTC
LOG
expected='2 tests skipped:
  B.SkipsWithAReason
      "ip netns exec" cannot start a program here
      second line of the reason
  D.SkipsSilently
      (no reason given)'
got=$("$script" "$log")
if [ "$got" != "$expected" ]; then
  printf 'expected:\n%s\ngot:\n%s\n' "$expected" "$got"
  exit 1
fi
# A run in which nothing skipped, and one with no log at all, print nothing.
sed -i 's/^Skip regular expression found in output.*$/Test Passed./' "$log"
[ -z "$("$script" "$log")" ] || { echo "a run without skips listed some"; exit 1; }
[ -z "$("$script" "$log.none")" ] || { echo "a missing log listed some"; exit 1; }
echo ok
