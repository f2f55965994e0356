<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Console</name>
    <message>
        <source>Progress: %1%</source>
        <translation>التقدم: %1%</translation>
    </message>
    <message>
        <source>a file vanished, could not be read or could not be stored</source>
        <translation>اختفى ملف أو تعذّرت قراءته أو تعذّر حفظه</translation>
    </message>
    <message>
        <source>a file changed its size while it went out</source>
        <translation>تغيّر حجم ملف أثناء إرساله</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>انقطع الاتصال</translation>
    </message>
    <message>
        <source>fewer bytes went over than announced</source>
        <translation>نُقل عدد من البايتات أقل من المُعلَن</translation>
    </message>
    <message>
        <source>the receiver did not confirm that it stored everything</source>
        <translation>لم يؤكد المستقبِل أنه حفظ كل شيء</translation>
    </message>
    <message>
        <source>the peer stopped answering</source>
        <translation>توقف الطرف الآخر عن الاستجابة</translation>
    </message>
    <message>
        <source>the sender sent more than the size that was accepted</source>
        <translation>أرسل المرسِل أكثر من الحجم المقبول</translation>
    </message>
    <message>
        <source>files or folders were left out</source>
        <translation>تُركت ملفات أو مجلدات</translation>
    </message>
    <message>
        <source>another send is running</source>
        <translation>هناك إرسال آخر قيد التشغيل</translation>
    </message>
    <message>
        <source>nothing to send</source>
        <translation>لا شيء للإرسال</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>لا يوجد اتصال</translation>
    </message>
    <message>
        <source>another transfer was being received</source>
        <translation>كان يجري استقبال نقل آخر</translation>
    </message>
    <message>
        <source>no store directory</source>
        <translation>لا يوجد مجلد للحفظ</translation>
    </message>
    <message>
        <source>the sender speaks another version of the protocol</source>
        <translation>يستخدم المرسِل إصدارًا آخر من البروتوكول</translation>
    </message>
    <message>
        <source>not accepted (AskBeforeReceiving is on, and nobody here can answer)</source>
        <translation>لم يُقبل (AskBeforeReceiving مفعّل ولا أحد هنا يستطيع الرد)</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>أُوقف</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Transfer from %1: complete</source>
        <translation>النقل من %1: مكتمل</translation>
    </message>
    <message>
        <source>Transfer from %1: not complete (%2)</source>
        <translation>النقل من %1: غير مكتمل (%2)</translation>
    </message>
    <message>
        <source>Transfer from %1: refused (%2)</source>
        <translation>النقل من %1: مرفوض (%2)</translation>
    </message>
    <message>
        <source>Transfer from %1: stopped</source>
        <translation>النقل من %1: أُوقف</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>غير مشفّر</translation>
    </message>
    <message>
        <source>secure, with %1</source>
        <translation>آمن، مع %1</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>آمن</translation>
    </message>
    <message>
        <source>Pairing request from %1 (%2) refused: nobody here can confirm its code</source>
        <translation>رُفض طلب الاقتران من %1 ‏(%2): لا أحد هنا يستطيع تأكيد رمزه</translation>
    </message>
    <message>
        <source>sent to %1</source>
        <translation>أُرسل إلى %1</translation>
    </message>
    <message>
        <source>received from %1</source>
        <translation>استُلم من %1</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 ملف</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 ملفات</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 مجلد</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 مجلدات</translation>
    </message>
    <message>
        <source>, into %1</source>
        <translation>، في %1</translation>
    </message>
    <message>
        <source>No transfers recorded.</source>
        <translation>لا توجد عمليات نقل مسجّلة.</translation>
    </message>
    <message>
        <source>Pairing with %1 (%2).</source>
        <translation>الاقتران مع %1 ‏(%2).</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>الرمز: %1</translation>
    </message>
    <message>
        <source>Does the other computer show the same code? [y/N]</source>
        <translation>هل يعرض الحاسوب الآخر الرمز نفسه؟ [y/N]</translation>
    </message>
    <message>
        <source>This computer: %1</source>
        <translation>هذا الحاسوب: %1</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>تم الاقتران مع %1.</translation>
    </message>
    <message>
        <source>Not paired.</source>
        <translation>لم يتم الاقتران.</translation>
    </message>
    <message>
        <source>Not paired: the other computer did not confirm.</source>
        <translation>لم يتم الاقتران: لم يؤكّد الحاسوب الآخر.</translation>
    </message>
    <message>
        <source>No trusted computers.</source>
        <translation>لا توجد حواسيب موثوقة.</translation>
    </message>
    <message>
        <source>always accept</source>
        <translation>القبول دائمًا</translation>
    </message>
    <message>
        <source>Unpaired %1.</source>
        <translation>أُلغي الاقتران مع %1.</translation>
    </message>
    <message>
        <source>not enough room in the store folder</source>
        <translation>لا توجد مساحة كافية في مجلد التخزين</translation>
    </message>
    <message>
        <source>a file&apos;s content did not match its hash; it was kept as NAME.part</source>
        <translation>لم يطابق محتوى ملف بصمته؛ احتُفظ به باسم NAME.part</translation>
    </message>
    <message>
        <source>declined by the peer</source>
        <translation>رفضه الطرف الآخر</translation>
    </message>
    <message>
        <source>the paired peer showed another certificate</source>
        <translation>أظهر الطرف المقترن شهادة أخرى</translation>
    </message>
    <message>
        <source>the paired peer answered only the plain protocol</source>
        <translation>أجاب الطرف المقترن بالبروتوكول غير المشفّر فقط</translation>
    </message>
    <message>
        <source>the peer speaks only the plain protocol (secure peers only)</source>
        <translation>لا يتحدث الطرف الآخر إلا البروتوكول غير المشفّر (الأطراف الآمنة فقط)</translation>
    </message>
    <message>
        <source>the secure link failed</source>
        <translation>فشل الاتصال الآمن</translation>
    </message>
    <message>
        <source>Sending again: the whole selection (a plain peer confirms no single file).</source>
        <translation>إعادة الإرسال: التحديد كله (الطرف غير المشفّر لا يؤكّد كل ملف على حدة).</translation>
    </message>
    <message>
        <source>Sending again: only what did not arrive; partial files resume.</source>
        <translation>إعادة الإرسال: ما لم يصل فقط؛ تُستأنف الملفات الناقصة.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>أُلغي.</translation>
    </message>
    <message>
        <source>Moves files and folders between two computers on one network. This is the
console form of Halcyonparcels: the same program, whose main window prints its
status line and progress here and its error messages on standard error.</source>
        <translation>ينقل الملفات والمجلدات بين حاسوبين على شبكة واحدة. هذا هو شكل Halcyonparcels
للطرفية: البرنامج نفسه، تكتب نافذته الرئيسية هنا سطر الحالة والتقدّم، وتكتب
رسائل الخطأ على مخرج الأخطاء القياسي.</translation>
    </message>
    <message>
        <source>Run &apos;%1 COMMAND --help&apos; for what a command does, &apos;%1 --version&apos; for the
version.</source>
        <translation>&apos;%1 COMMAND --help&apos; يشرح ما يفعله أمر،
و&apos;%1 --version&apos; يعرض الإصدار.</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [ARGUMENTS]</source>
        <translation>الاستخدام: %1 COMMAND [ARGUMENTS]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>الأوامر:</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3</source>
        <translation>الاستخدام: %1 %2 %3</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>أمر غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>الخيار &apos;%1&apos; لا يأخذ قيمة</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>خيار غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>الخيار &apos;%1&apos; يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>Run &apos;%1 --help&apos; for its usage.</source>
        <translation>&apos;%1 --help&apos; يعرض طريقة استخدامه.</translation>
    </message>
    <message>
        <source>no key pair for the secure link in %1; speaking the plain protocol only</source>
        <translation>لا يوجد زوج مفاتيح للاتصال الآمن في %1؛ يُستخدم البروتوكول البسيط وحده</translation>
    </message>
    <message>
        <source>Multicasts &quot;request&quot; (UDP group 239.123.126.129, port 2904) on every network
adapter and listens on TCP port 2904 for the address announcements with which
running copies of the program answer, for 3 seconds or the SECONDS given
(1 to 3600). Each peer&apos;s address is printed on standard output as soon as its
answer arrives, one address a line and each address once, also when a copy
answers on several adapters.

A copy that hears the request puts this computer&apos;s address into its recipient
field, as for the desktop program&apos;s Request IP.

The exit status is 0 once the wait is over, also when no copy answered; then
&quot;No peers answered.&quot; is written to standard error. It is 1 when TCP port 2904
cannot be listened on (a copy of the program, or &apos;receive&apos;, runs on this
computer and takes the answers itself) or when no network adapter has an
address to ask on. Discovery prints its failures on standard output.
</source>
        <translation>يبثّ &quot;request&quot; بالبث المتعدد (مجموعة UDP ‏239.123.126.129، المنفذ 2904) على كل
محوّل شبكة، ويستمع على منفذ TCP ‏2904 لإعلانات العناوين التي تجيب بها نسخ
البرنامج العاملة، مدة 3 ثوانٍ أو SECONDS المعطاة (من 1 إلى 3600). يُكتب عنوان
كل نظير على المخرج القياسي فور وصول جوابه، عنوان في كل سطر وكل عنوان مرة
واحدة، حتى إذا أجابت نسخة على عدة محوّلات.

النسخة التي تسمع الطلب تضع عنوان هذا الحاسوب في حقل المستلم لديها، كما في
«طلب عنوان IP» في برنامج سطح المكتب.

حالة الخروج 0 عند انتهاء الانتظار، حتى إذا لم تُجب أي نسخة؛ وعندئذ تُكتب
«لم يُجب أي نظير.» على مخرج الأخطاء القياسي. وهي 1 عندما يتعذّر الاستماع على
منفذ TCP ‏2904 (نسخة من البرنامج، أو &apos;receive&apos;، تعمل على هذا الحاسوب وتتلقى
الأجوبة بنفسها) أو عندما لا يملك أي محوّل شبكة عنوانًا يُسأل منه. يكتب
الاكتشاف إخفاقاته على المخرج القياسي.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>وسيط غير متوقع &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wait takes a whole number of seconds, 1 to 3600</source>
        <translation>--wait يأخذ عددًا صحيحًا من الثواني، من 1 إلى 3600</translation>
    </message>
    <message>
        <source>no network adapter has an address to ask on</source>
        <translation>لا يملك أي محوّل شبكة عنوانًا يُسأل منه</translation>
    </message>
    <message>
        <source>cannot listen on TCP port 2904 for the answers; is a copy of the program running on this computer?</source>
        <translation>تعذّر الاستماع للأجوبة على منفذ TCP ‏2904؛ هل تعمل نسخة من البرنامج على هذا الحاسوب؟</translation>
    </message>
    <message>
        <source>No peers answered.</source>
        <translation>لم يُجب أي نظير.</translation>
    </message>
    <message>
        <source>List the peers on the network that answer a request.</source>
        <translation>عرض النظراء على الشبكة الذين يجيبون عن طلب.</translation>
    </message>
    <message>
        <source>Lists the transfers that this user&apos;s copies of the program sent and received
(the desktop program and the console program alike), newest first, one a line:
when it began (local time), sent or received, the peer, what went over, how it
ended and why, and for a received transfer the folder it was stored in.

The record is the SQLite database history.sqlite in $XDG_STATE_HOME/Halcyonparcels
(by default ~/.local/state/Halcyonparcels); it keeps the newest 10,000 transfers.
A transfer is written when it ends, so one that a crash breaks off is missing.

Options:
  --json  one JSON array of objects instead: id, started (milliseconds since
          1970, UTC), duration_ms, direction (&quot;sent&quot; or &quot;received&quot;), peer,
          peer_name (null until the peer is paired), files, folders, bytes (-1
          where unknown), outcome (&quot;complete&quot;, &quot;partial&quot;, &quot;failed&quot;,
          &quot;cancelled&quot;), reason, stored, conflict and selection (the paths sent)

The exit status is 0, or 1 when the record cannot be opened.
</source>
        <translation>يعرض عمليات النقل التي أرسلتها واستلمتها نسخ البرنامج لهذا المستخدم (برنامج
سطح المكتب وبرنامج الطرفية على السواء)، الأحدث أولًا، واحدة في كل سطر: متى
بدأت (بالتوقيت المحلي)، مُرسلة أو مُستلمة، النظير، ما الذي نُقل، كيف انتهت
ولماذا، وللنقل المُستلم المجلد الذي خُزّن فيه.

السجل هو قاعدة بيانات SQLite باسم history.sqlite في
$XDG_STATE_HOME/Halcyonparcels (افتراضيًا ~/.local/state/Halcyonparcels)؛ وهي
تحتفظ بأحدث 10,000 عملية نقل. تُكتب عملية النقل عند انتهائها، فالعملية التي
يقطعها انهيار لا تظهر فيه.

الخيارات:
  --json  بدلًا من ذلك مصفوفة JSON من الكائنات: id، started (بالمللي ثانية
          منذ 1970، UTC)، duration_ms، direction (&quot;sent&quot; أو &quot;received&quot;)، peer،
          peer_name (null حتى يُقرن النظير)، files، folders، bytes (‎-1 حيث
          لا يُعرف)، outcome (&quot;complete&quot;، &quot;partial&quot;، &quot;failed&quot;، &quot;cancelled&quot;)،
          reason، stored، conflict وselection (المسارات المُرسلة)

حالة الخروج 0، أو 1 عندما يتعذّر فتح السجل.
</translation>
    </message>
    <message>
        <source>takes no operands</source>
        <translation>لا يأخذ معاملات</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>تعذّر فتح %1: %2</translation>
    </message>
    <message>
        <source>List the transfers sent and received, newest first.</source>
        <translation>عرض عمليات النقل المُرسلة والمُستلمة، الأحدث أولًا.</translation>
    </message>
    <message>
        <source>Connects to the copy of the program at ADDRESS (its desktop window, or
&quot;halcyonparcels-cli receive&quot; on a terminal) and pairs with it: both
computers show the same six-digit code, derived from both certificates. When
the codes match, answer y here and confirm on the other computer too; it is
then kept as a trusted computer under the name it gives itself (or NAME).
A trusted computer is recognised by its certificate: one that later shows
another certificate, or answers without encryption, is refused until it is
unpaired.

Options:
  --name NAME  keep the peer under NAME
</source>
        <translation>يتصل بنسخة البرنامج على ADDRESS (نافذة سطح المكتب، أو
&quot;halcyonparcels-cli receive&quot; في طرفية) ويقترن بها: يعرض الحاسوبان الرمز
نفسه المكوّن من ست خانات، والمشتق من الشهادتين. إذا تطابق الرمزان فأجب هنا
بـ y وأكّد على الحاسوب الآخر أيضًا؛ وعندئذ يُحفظ حاسوبًا موثوقًا بالاسم الذي
يسمّي به نفسه (أو NAME).
يُعرف الحاسوب الموثوق بشهادته: الحاسوب الذي يعرض لاحقًا شهادة أخرى، أو يجيب
دون تشفير، يُرفض حتى يُلغى اقترانه.

الخيارات:
  --name NAME  حفظ النظير بالاسم NAME
</translation>
    </message>
    <message>
        <source>Lists the trusted computers: name, the start of the certificate&apos;s fingerprint,
the addresses it was last seen at, and &quot;always accept&quot; when its transfers skip
the question before receiving.
</source>
        <translation>يعرض الحواسيب الموثوقة: الاسم، وبداية بصمة الشهادة، والعناوين التي رُئي عليها
آخر مرة، و«اقبل دائمًا» عندما تتخطى عمليات النقل منه السؤال قبل الاستلام.
</translation>
    </message>
    <message>
        <source>Forgets the trusted computer NAME; its certificate is no longer expected, and
it may be paired again.
</source>
        <translation>ينسى الحاسوب الموثوق NAME؛ لم تعد شهادته متوقعة، ويمكن إقرانه من جديد.
</translation>
    </message>
    <message>
        <source>give one ADDRESS</source>
        <translation>أعطِ عنوانًا ADDRESS واحدًا</translation>
    </message>
    <message>
        <source>give one NAME</source>
        <translation>أعطِ اسمًا NAME واحدًا</translation>
    </message>
    <message>
        <source>no trusted computer named &apos;%1&apos;</source>
        <translation>لا يوجد حاسوب موثوق باسم &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Pair with the copy at ADDRESS by a code both computers show.</source>
        <translation>الاقتران بالنسخة على ADDRESS برمز يعرضه الحاسوبان.</translation>
    </message>
    <message>
        <source>List the trusted (paired) computers.</source>
        <translation>عرض الحواسيب الموثوقة (المقترنة).</translation>
    </message>
    <message>
        <source>Forget the trusted computer NAME.</source>
        <translation>نسيان الحاسوب الموثوق NAME.</translation>
    </message>
    <message>
        <source>Listens on TCP port 2904 on every local address until Ctrl-C and stores each
transfer that a peer sends below DIR: its folders are created, a file of the same
name is replaced by a complete one only, and what arrived of a file cut short
is kept as NAME.part beside it.
One transfer is received at a time; a connection that arrives meanwhile is
closed.

Peers find this computer as they find the desktop program. Once the server
listens, the line &quot;Your IP: ADDRESS&quot; shows this computer&apos;s own address: that of
its wireless network adapter, else that of the adapter of the default route,
else that of the first adapter that is up (&quot;Your IP: none&quot; when no adapter has
an address). Then &quot;notify&quot; is multicast (UDP group 239.123.126.129, port 2904) on
every network adapter. A peer that hears it, or that sends &quot;notify&quot; or
&quot;request&quot; itself, gets an address announcement with the own address; an
announcement from a peer is shown as &quot;Recepient IP received&quot;. Discovery prints
its failures on standard output; the wireless adapter test&apos;s log lines are
printed there too with -v.

The status line is printed each time it changes; while a transfer arrives a
progress bar follows it on a terminal, and when the output is not a terminal
the progress is printed as a line at every tenth. When a transfer has ended, one
line tells its peer and outcome: &quot;Transfer from 10.0.0.5: complete&quot; on
standard output, or, on standard error, &quot;not complete&quot; or &quot;refused&quot; with the
reason. Statuses that say something was not done (&quot;Some files may not
received.&quot;) and error messages go to standard error as well.

Options:
  --store DIR  store the transfers below DIR
  --on-conflict replace|keep-both
               what a whole file does when its name is taken: replace what
               holds it, or go beside it as &quot;NAME (1).EXT&quot;, &quot;NAME (2).EXT&quot;, ...
  --once       end after the first transfer, with its outcome as exit status
  -q           no progress bar or progress lines
  -v           also print the wireless adapter test&apos;s diagnostic lines
  --trusted-only  take transfers only from paired computers over the secure link

Between two copies of the program transfers go over the secure link (TLS 1.3,
each copy with its own certificate); other peers are served with the plain
protocol unless --trusted-only is given. A paired computer that sends without
encryption, or with another certificate, is refused. When standard input is a
terminal, a pairing request (&quot;halcyonparcels-cli pair&quot; on the other computer)
shows its code and waits for y; otherwise it is refused.

When port 2904 is taken (&quot;Error!: Error bind 98 (Address already in use)&quot;), a
line after &quot;Cannot start server&quot; names what usually holds it: another copy of
the program, or the user service halcyonparcels-receive.

Without --on-conflict, the desktop program&apos;s setting decides, read at each
transfer: names are kept both when &quot;KeepBothNames&quot; is on in its settings
file, else replaced. A transfer larger than the store folder&apos;s free room is
refused before anything is stored: &quot;Not enough room in the store folder
(needs SIZE, SIZE free)&quot;.

Ctrl-C (or SIGTERM) ends the program with exit status 0, also in the middle of a
transfer, whose partly received file then stays as NAME.part. With --once the
exit status is 0 when that transfer was complete, 1 when it was not, and 130
after Ctrl-C.

DIR must be an existing directory. It serves this run only; the desktop
program&apos;s store directory setting is left as it is. Without --store, transfers
go to the folder Halcyonparcels in the download directory (XDG_DOWNLOAD_DIR in
$XDG_CONFIG_HOME/user-dirs.dirs, else ~/Downloads), which is created when it is
missing; its path is printed first, as &quot;Store: DIR&quot;.
</source>
        <translation>يستمع على منفذ TCP ‏2904 على كل عنوان محلي حتى Ctrl-C ويخزّن كل عملية نقل
يرسلها نظير تحت DIR: تُنشأ مجلداتها، ولا يُستبدل ملف بالاسم نفسه إلا بملف
مكتمل، وما وصل من ملف انقطع يُحفظ بجانبه باسم NAME.part.
تُستلم عملية نقل واحدة في كل مرة؛ ويُغلق الاتصال الذي يصل في أثنائها.

يجد النظراء هذا الحاسوب كما يجدون برنامج سطح المكتب. ما إن يستمع الخادم حتى
يعرض السطر «عنوان IP الخاص بك: العنوان» عنوان هذا الحاسوب نفسه: عنوان محوّله
اللاسلكي، وإلا عنوان محوّل المسار الافتراضي، وإلا عنوان أول محوّل يعمل
(«عنوان IP الخاص بك: لا يوجد» عندما لا يملك أي محوّل عنوانًا). ثم يُبثّ
&quot;notify&quot; بالبث المتعدد (مجموعة UDP ‏239.123.126.129، المنفذ 2904) على كل محوّل
شبكة. النظير الذي يسمعه، أو الذي يرسل &quot;notify&quot; أو &quot;request&quot; بنفسه، يتلقى
إعلانًا بالعنوان الخاص؛ ويُعرض إعلان نظير على أنه «استُلم عنوان IP للمستلم».
يكتب الاكتشاف إخفاقاته على المخرج القياسي؛ وتُكتب هناك أيضًا أسطر سجل اختبار
المحوّل اللاسلكي مع -v.

يُكتب سطر الحالة كلما تغيّر؛ وفي أثناء وصول عملية نقل يتبعه شريط تقدّم في
الطرفية، وعندما لا يكون المخرج طرفية يُكتب التقدّم سطرًا عند كل عُشر. عند
انتهاء عملية نقل يذكر سطر واحد نظيرها ونتيجتها: «النقل من 10.0.0.5: مكتمل» على
المخرج القياسي، أو على مخرج الأخطاء القياسي «غير مكتمل» أو «مرفوض» مع السبب.
وتذهب الحالات التي تقول إن شيئًا لم يتم («ربما لم تُستلم بعض الملفات.»)
ورسائل الخطأ إلى مخرج الأخطاء القياسي أيضًا.

الخيارات:
  --store DIR  تخزين عمليات النقل تحت DIR
  --on-conflict replace|keep-both
               ما يفعله ملف كامل عندما يكون اسمه مأخوذًا: استبدال الملف الذي
               يحمله، أو الوقوف بجانبه باسم &quot;NAME (1).EXT&quot;، &quot;NAME (2).EXT&quot;، ...
  --once       الانتهاء بعد أول عملية نقل، مع نتيجتها حالةً للخروج
  -q           بلا شريط تقدّم ولا أسطر تقدّم
  -v           كتابة أسطر التشخيص لاختبار المحوّل اللاسلكي أيضًا
  --trusted-only  قبول عمليات النقل من الحواسيب المقترنة وحدها عبر الاتصال
               الآمن

بين نسختين من البرنامج تمر عمليات النقل عبر الاتصال الآمن (TLS 1.3، لكل نسخة
شهادتها)؛ ويُخدم النظراء الآخرون بالبروتوكول البسيط ما لم يُعطَ
--trusted-only. الحاسوب المقترن الذي يرسل دون تشفير، أو بشهادة أخرى، يُرفض.
عندما يكون الدخل القياسي طرفية، يعرض طلب الاقتران (&quot;halcyonparcels-cli pair&quot;
على الحاسوب الآخر) رمزه وينتظر y؛ وإلا يُرفض.

عندما يكون المنفذ 2904 مأخوذًا («خطأ!: خطأ في الربط 98 (Address already in
use)»)، يذكر سطر بعد «تعذّر تشغيل الخادم» ما يشغله عادةً: نسخة أخرى من
البرنامج، أو خدمة المستخدم halcyonparcels-receive.

دون --on-conflict يقرر إعداد برنامج سطح المكتب، ويُقرأ عند كل عملية نقل: يُحتفظ
بالاسمين عندما يكون &quot;KeepBothNames&quot; مفعّلًا في ملف إعداداته، وإلا يُستبدل.
عملية النقل الأكبر من المساحة الحرة لمجلد التخزين تُرفض قبل تخزين أي شيء:
«لا توجد مساحة كافية في مجلد التخزين (المطلوب الحجم، والمتاح الحجم)».

ينهي Ctrl-C (أو SIGTERM) البرنامج بحالة الخروج 0، حتى في منتصف عملية نقل،
ويبقى ملفها المستلم جزئيًا عندئذ باسم NAME.part. مع --once تكون حالة الخروج 0
عندما تكون عملية النقل تلك مكتملة، و1 عندما لا تكون، و130 بعد Ctrl-C.

يجب أن يكون DIR دليلًا موجودًا. وهو لهذا التشغيل وحده؛ ويبقى إعداد دليل
التخزين في برنامج سطح المكتب كما هو. دون --store تذهب عمليات النقل إلى المجلد
Halcyonparcels في دليل التنزيلات (XDG_DOWNLOAD_DIR في
$XDG_CONFIG_HOME/user-dirs.dirs، وإلا ~/Downloads)، ويُنشأ إن لم يكن موجودًا؛
ويُكتب مساره أولًا بالشكل «التخزين: DIR».
</translation>
    </message>
    <message>
        <source>Another copy of the program may be receiving on this port already: a desktop
window, another &quot;halcyonparcels-cli receive&quot;, or the user service (see
&quot;systemctl --user status halcyonparcels-receive&quot;).</source>
        <translation>ربما تستلم نسخة أخرى من البرنامج على هذا المنفذ بالفعل: نافذة سطح مكتب، أو
&quot;halcyonparcels-cli receive&quot; آخر، أو خدمة المستخدم (انظر
&quot;systemctl --user status halcyonparcels-receive&quot;).</translation>
    </message>
    <message>
        <source>cannot resolve &apos;%1&apos;: %2</source>
        <translation>تعذّر تحليل &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a directory</source>
        <translation>&apos;%1&apos; ليس دليلًا</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid name in this locale&apos;s encoding</source>
        <translation>&apos;%1&apos; ليس اسمًا صالحًا في ترميز هذه المحلية</translation>
    </message>
    <message>
        <source>the path of &apos;%1&apos; is longer than 259 characters</source>
        <translation>مسار &apos;%1&apos; أطول من 259 حرفًا</translation>
    </message>
    <message>
        <source>--on-conflict takes replace or keep-both, not &apos;%1&apos;</source>
        <translation>--on-conflict يأخذ replace أو keep-both، لا &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create the store folder &apos;%1&apos;</source>
        <translation>تعذّر إنشاء مجلد التخزين &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Store: %1</source>
        <translation>التخزين: %1</translation>
    </message>
    <message>
        <source>Pairing request from %1 (%2).</source>
        <translation>طلب اقتران من %1 (%2).</translation>
    </message>
    <message>
        <source>Your IP: %1</source>
        <translation>عنوان IP الخاص بك: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>Receive transfers into DIR until Ctrl-C.</source>
        <translation>استلام عمليات النقل في DIR حتى Ctrl-C.</translation>
    </message>
    <message>
        <source>Sends the files and folders to the copy of the program that listens on TCP port
2904 at ADDRESS, a dotted IPv4 address or a host name. A folder is sent with
everything in it; the receiver recreates it, with its empty folders, below its
store directory. A file given by itself goes straight into the store directory.
A host name longer than the recipient field&apos;s 15 characters is looked up first
and its address used.

With --to given more than once, the same files go to every ADDRESS at once, one
connection each. Every line of a send then begins with its recipient
(&quot;10.0.0.5: Sending&quot;, &quot;10.0.0.5: Error!: Connect error 111 (Connection
refused)&quot;), each recipient gets a summary line of its own (&quot;10.0.0.5: Sent 3
files, 12.4 MB in 0.8 s (15.5 MB/s)&quot;), and the one progress bar, or progress
line, shows all of them together: the part of all the bytes to send that went
out, a send that has ended counting as whole. An address given twice is sent to
once.

Each ADDRESS is looked up before anything is sent: when one is neither four
dotted decimal numbers nor a host name that resolves, nothing is sent to anyone:
the send ends at once with &quot;Error!: Invalid address ADDRESS (reason)&quot; on
standard error, such as &quot;(not four dotted decimal numbers)&quot; for 10.77.1 or
&quot;(name not found)&quot;.

Names that the transfer protocol cannot carry are left out: a name holding a
line feed, a carriage return or &quot;\&quot;, and a name or folder path longer than 260
bytes in UTF-8 (a folder with everything in it). So are FIFOs, devices and
sockets, folders that cannot be listed, and a file that would make the total
size pass 2^63 - 1 bytes. Each is named on standard error with the reason, and
the send then ends with &quot;Some files may not sent.&quot;.

The status line is printed each time it changes; while the data go out a
progress bar with the speed follows it on a terminal, and when the output is not
a terminal the progress is printed as a line at every tenth. A summary line
ends the send (&quot;Sent 3 files, 12.4 MB in 0.8 s (15.5 MB/s)&quot;). Statuses that say
something was not done (&quot;Some files may not sent.&quot;, &quot;Canceled.&quot;), the paths
left out, error messages and the summary of a send that was not complete go to
standard error; everything else to standard output. A failure is printed once:
&quot;Error!: Connect error 111 (Connection refused)&quot; on standard error, not also as a
status line.

Options:
  --to ADDRESS  the receiving computer (required; again for more recipients)
  --retry N     send again, up to N times and 2 s after each round, to each
                recipient that did not confirm (the whole selection; a plain
                peer confirms no single file)
  -q            no progress bar or progress lines
  -v            also print the wireless adapter test&apos;s diagnostic lines

Ctrl-C stops the send as the Stop command does (&quot;Canceled.&quot;); a second Ctrl-C
ends the program at once.

The exit status is 0 after &quot;Transfer complete.&quot;, 130 after Ctrl-C, and 1 when
the send failed or was not complete (&quot;Some files may not sent.&quot;). With several
recipients it is 0 only when every one of them confirmed the whole transfer;
Ctrl-C stops every send. With --retry N the status is 0 when every recipient
confirmed in one of the rounds; a send whose files cannot be sent as they are
(names left out) does not go again.

Every send is recorded in the history (halcyonparcels-cli history).
</source>
        <translation>يرسل الملفات والمجلدات إلى نسخة البرنامج التي تستمع على منفذ TCP ‏2904 على
ADDRESS، وهو عنوان IPv4 بالنقاط أو اسم مضيف. يُرسل المجلد بكل ما فيه؛ ويعيد
المستلم إنشاءه، مع مجلداته الفارغة، تحت دليل التخزين لديه. الملف المعطى وحده
يذهب مباشرة إلى دليل التخزين. اسم المضيف الأطول من 15 حرفًا، وهو طول حقل
المستلم، يُحلّل أولًا ويُستخدم عنوانه.

عندما يُعطى --to أكثر من مرة تذهب الملفات نفسها إلى كل ADDRESS في الوقت نفسه،
باتصال لكل منها. ويبدأ عندئذ كل سطر من الإرسال بمستلمه («10.0.0.5: جارٍ
الإرسال»، «10.0.0.5: خطأ!: خطأ في الاتصال 111 (Connection refused)»)، ولكل
مستلم سطر ملخص خاص به، ويعرض شريط التقدّم الواحد، أو سطر التقدّم، الجميع
معًا: الجزء الذي خرج من كل البايتات المراد إرسالها، ويُحسب الإرسال المنتهي
كاملًا. العنوان المعطى مرتين يُرسل إليه مرة واحدة.

يُحلّل كل ADDRESS قبل إرسال أي شيء: إذا لم يكن أحدها أربعة أعداد عشرية
مفصولة بنقاط ولا اسم مضيف يُحلّل، لا يُرسل شيء إلى أحد: ينتهي الإرسال فورًا
بـ «خطأ!: عنوان غير صالح ADDRESS (السبب)» على مخرج الأخطاء القياسي، مثل
«(ليست أربعة أعداد عشرية مفصولة بنقاط)» للعنوان 10.77.1 أو «(الاسم غير
موجود)».

تُترك الأسماء التي لا يستطيع بروتوكول النقل حملها: اسم فيه محرف سطر جديد أو
إرجاع أو &quot;\&quot;، واسم أو مسار مجلد أطول من 260 بايتًا بترميز UTF-8 (مجلد بكل ما
فيه). وكذلك ملفات FIFO والأجهزة والمقابس، والمجلدات التي لا يمكن سردها، والملف
الذي يجعل الحجم الكلي يتجاوز 2^63 - 1 بايت. يُذكر كل منها على مخرج الأخطاء
القياسي مع السبب، وينتهي الإرسال عندئذ بـ «ربما لم تُرسل بعض الملفات.».

يُكتب سطر الحالة كلما تغيّر؛ وفي أثناء خروج البيانات يتبعه في الطرفية شريط
تقدّم مع السرعة، وعندما لا يكون المخرج طرفية يُكتب التقدّم سطرًا عند كل عُشر.
يختم سطر ملخص الإرسال. تذهب الحالات التي تقول إن شيئًا لم يتم («ربما لم تُرسل
بعض الملفات.»، «أُلغي.»)، والمسارات المتروكة، ورسائل الخطأ، وملخص الإرسال غير
المكتمل إلى مخرج الأخطاء القياسي؛ وكل ما عداها إلى المخرج القياسي. يُكتب
الإخفاق مرة واحدة: «خطأ!: خطأ في الاتصال 111 (Connection refused)» على مخرج
الأخطاء القياسي، لا سطرَ حالة أيضًا.

الخيارات:
  --to ADDRESS  الحاسوب المستلم (مطلوب؛ يُكرر لمستلمين آخرين)
  --retry N     إعادة الإرسال، حتى N مرات وبعد 2 ث من كل جولة، إلى كل مستلم
                لم يؤكّد (التحديد كله؛ النظير البسيط لا يؤكّد ملفًا بمفرده)
  -q            بلا شريط تقدّم ولا أسطر تقدّم
  -v            كتابة أسطر التشخيص لاختبار المحوّل اللاسلكي أيضًا

يوقف Ctrl-C الإرسال كما يفعل أمر الإيقاف («أُلغي.»)؛ وينهي Ctrl-C ثانٍ البرنامج
فورًا.

حالة الخروج 0 بعد «اكتمل النقل.»، و130 بعد Ctrl-C، و1 عندما يخفق الإرسال أو لا
يكتمل («ربما لم تُرسل بعض الملفات.»). مع عدة مستلمين لا تكون 0 إلا إذا أكّد
كل واحد منهم النقل كاملًا؛ ويوقف Ctrl-C كل إرسال. مع --retry N تكون الحالة 0
عندما يؤكّد كل مستلم في إحدى الجولات؛ والإرسال الذي لا يمكن إرسال ملفاته كما هي
(أسماء متروكة) لا يُعاد.

يُسجَّل كل إرسال في السجل (halcyonparcels-cli history).
</translation>
    </message>
    <message>
        <source>Not sent: %1: %2</source>
        <translation>لم يُرسل: %1: %2</translation>
    </message>
    <message>
        <source>Not stored by the peer: %1</source>
        <translation>لم يخزّنه النظير: %1</translation>
    </message>
    <message>
        <source>--to ADDRESS is required</source>
        <translation>--to ADDRESS مطلوب</translation>
    </message>
    <message>
        <source>--retry takes a number of times from 0 to 999</source>
        <translation>--retry يأخذ عدد مرات من 0 إلى 999</translation>
    </message>
    <message>
        <source>nothing to send: give one or more paths</source>
        <translation>لا شيء للإرسال: أعطِ مسارًا واحدًا أو أكثر</translation>
    </message>
    <message>
        <source>cannot send &apos;%1&apos;: no such file or directory</source>
        <translation>تعذّر إرسال &apos;%1&apos;: لا يوجد ملف أو دليل بهذا الاسم</translation>
    </message>
    <message>
        <source>Send files and folders to the peer at ADDRESS.</source>
        <translation>إرسال ملفات ومجلدات إلى النظير على ADDRESS.</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>partial</source>
        <translation>جزئي</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>address</source>
        <translation>عنوان</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>أخفق</translation>
    </message>
    <message>
        <source>Sent %1 file, %2 in %3 (%4/s)</source>
        <translation>أُرسل %1 ملف، %2 في %3 (%4/ث)</translation>
    </message>
    <message>
        <source>Sent %1 files, %2 in %3 (%4/s)</source>
        <translation>أُرسلت %1 ملفات، %2 في %3 (%4/ث)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 file, %3 in %4 (%5/s)</source>
        <translation>أُرسل %1 من %2 ملف، %3 في %4 (%5/ث)</translation>
    </message>
    <message>
        <source>Sent %1 of %2 files, %3 in %4 (%5/s)</source>
        <translation>أُرسل %1 من %2 ملفات، %3 في %4 (%5/ث)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>، تُرك %1</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>خيار غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: halcyonparcels [OPTION...] [FILE...]

Moves files and folders between two computers on one network. Each FILE (a file
or a folder) starts out selected for sending.

Options:
  -h, --help  show this help and exit
  --version   show the version and exit
  --          end of the options: every argument after it is a FILE

Qt&apos;s own options, such as -platform NAME, are taken as well.

Only one copy runs per user. When one already runs, it comes to the front and
adds the FILEs of the new start to its selection.

halcyonparcels-cli is the console form of the program.
</source>
        <translation>الاستخدام: halcyonparcels [OPTION...] [FILE...]

ينقل الملفات والمجلدات بين حاسوبين على شبكة واحدة. كل FILE (ملف أو مجلد)
يبدأ محددًا للإرسال.

الخيارات:
  -h, --help  عرض هذه المساعدة والخروج
  --version   عرض الإصدار والخروج
  --          نهاية الخيارات: كل وسيط بعده هو FILE

وتُقبل خيارات Qt نفسها أيضًا، مثل ‎-platform NAME.

تعمل نسخة واحدة فقط لكل مستخدم. إذا كانت إحداها تعمل، تأتي إلى المقدمة وتضيف
ملفات FILE الخاصة بالتشغيل الجديد إلى تحديدها.

halcyonparcels-cli هو شكل البرنامج للطرفية.
</translation>
    </message>
    <message>
        <source>no display (neither DISPLAY nor WAYLAND_DISPLAY is set).
Use halcyonparcels-cli on a console, or run it under xvfb-run.</source>
        <translation>لا توجد شاشة (لم يُضبط DISPLAY ولا WAYLAND_DISPLAY).
استخدم halcyonparcels-cli في طرفية، أو شغّله تحت xvfb-run.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>Socket error (%d) on %s</source>
        <translation>خطأ في المقبس (%d) على %s</translation>
    </message>
    <message>
        <source>Reuse address error (%d) on %s</source>
        <translation>خطأ في إعادة استخدام العنوان (%d) على %s</translation>
    </message>
    <message>
        <source>Bind error (%d) on %s</source>
        <translation>خطأ في الربط (%d) على %s</translation>
    </message>
    <message>
        <source>Add membership error (%d) on %s</source>
        <translation>خطأ في الانضمام إلى مجموعة البث المتعدد (%d) على %s</translation>
    </message>
    <message>
        <source>Multicast error (%d) on %s</source>
        <translation>خطأ في البث المتعدد (%d) على %s</translation>
    </message>
    <message>
        <source>GetAdaptersInfo failed with error: %d
</source>
        <translation>أخفق GetAdaptersInfo بالخطأ: %d
</translation>
    </message>
    <message>
        <source>Sending error (%d) on %s</source>
        <translation>خطأ في الإرسال (%d) على %s</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>error %1</source>
        <translation>الخطأ %1</translation>
    </message>
    <message>
        <source>name not found</source>
        <translation>الاسم غير موجود</translation>
    </message>
    <message>
        <source>temporary failure in name resolution</source>
        <translation>إخفاق مؤقت في تحليل الأسماء</translation>
    </message>
    <message>
        <source>system error in name resolution</source>
        <translation>خطأ في النظام عند تحليل الأسماء</translation>
    </message>
    <message>
        <source>name resolution failed</source>
        <translation>أخفق تحليل الأسماء</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>When</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Peer</source>
        <translation>الطرف الآخر</translation>
    </message>
    <message>
        <source>What</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Stored in</source>
        <translation>خُزّن في</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Choose a transfer in the list first.</source>
        <translation>اختر عملية نقل من القائمة أولًا.</translation>
    </message>
    <message>
        <source>Only a sent transfer can be sent again.</source>
        <translation>لا يمكن إعادة إرسال إلا عملية نقل مُرسلة.</translation>
    </message>
    <message>
        <source>Sending again: the whole selection (a plain peer confirms no single file).</source>
        <translation>إعادة الإرسال: التحديد كله (الطرف غير المشفّر لا يؤكّد كل ملف على حدة).</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 ملف</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 ملفات</translation>
    </message>
    <message>
        <source>%1 folder</source>
        <translation>%1 مجلد</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 مجلدات</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please, select files -&gt;</source>
        <translation>الرجاء اختيار ملفات &lt;-</translation>
    </message>
    <message>
        <source>Selected: files: %d; folders: %d</source>
        <translation>المحدد: ملفات: %d؛ مجلدات: %d</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>أُلغي.</translation>
    </message>
    <message>
        <source>A transfer is running. Stop it and quit?</source>
        <translation>يجري نقل الآن. أتريد إيقافه والخروج؟</translation>
    </message>
    <message>
        <source>Not found: </source>
        <translation>غير موجود: </translation>
    </message>
    <message>
        <source>Path too long: </source>
        <translation>المسار طويل جدًا: </translation>
    </message>
    <message>
        <source> (%d more left out)</source>
        <translation> (تُرك %d آخرون)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Cannot open the store folder </source>
        <translation>تعذّر فتح مجلد الحفظ </translation>
    </message>
    <message>
        <source>Moves files and folders between two computers on one network.</source>
        <translation>ينقل الملفات والمجلدات بين حاسوبين على شبكة واحدة.</translation>
    </message>
    <message>
        <source>Made by the Halcyonparcels developers.</source>
        <translation>من إعداد مطوري Halcyonparcels.</translation>
    </message>
    <message>
        <source>no folder is set</source>
        <translation>لم يُحدَّد مجلد</translation>
    </message>
    <message>
        <source>no file manager to show it in</source>
        <translation>لا يوجد مدير ملفات لعرضه</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا يوجد</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>A file could not be read.</source>
        <translation>تعذّرت قراءة ملف.</translation>
    </message>
    <message>
        <source>A file could not be stored.</source>
        <translation>تعذّر حفظ ملف.</translation>
    </message>
    <message>
        <source>A file changed while it was sent.</source>
        <translation>تغيّر ملف أثناء إرساله.</translation>
    </message>
    <message>
        <source>The connection was lost before the end.</source>
        <translation>انقطع الاتصال قبل النهاية.</translation>
    </message>
    <message>
        <source>The other computer stopped answering.</source>
        <translation>توقف الحاسوب الآخر عن الاستجابة.</translation>
    </message>
    <message>
        <source>The sender sent more than the size you accepted.</source>
        <translation>أرسل المرسِل أكثر من الحجم الذي قبلته.</translation>
    </message>
    <message>
        <source>The recipient did not confirm that it stored everything.</source>
        <translation>لم يؤكد المستلم أنه حفظ كل شيء.</translation>
    </message>
    <message>
        <source>Some files or folders were left out.</source>
        <translation>تُركت بعض الملفات أو المجلدات.</translation>
    </message>
    <message>
        <source>Fewer bytes went over than were announced.</source>
        <translation>نُقل عدد من البايتات أقل مما أُعلن.</translation>
    </message>
    <message>
        <source>Fewer bytes arrived than were announced.</source>
        <translation>وصل عدد من البايتات أقل مما أُعلن.</translation>
    </message>
    <message>
        <source>No files were chosen.</source>
        <translation>لم تُختر أي ملفات.</translation>
    </message>
    <message>
        <source>The recipient could not be reached.</source>
        <translation>تعذّر الوصول إلى المستلم.</translation>
    </message>
    <message>
        <source>No store folder is set.</source>
        <translation>لم يُحدَّد مجلد للحفظ.</translation>
    </message>
    <message>
        <source>The sender runs an old version of the program.</source>
        <translation>يستخدم المرسِل إصدارًا قديمًا من البرنامج.</translation>
    </message>
    <message>
        <source>Files sent</source>
        <translation>أُرسلت الملفات</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>استُلمت الملفات</translation>
    </message>
    <message>
        <source>Every file went over.</source>
        <translation>نُقلت جميع الملفات.</translation>
    </message>
    <message>
        <source>Every file arrived in the store folder.</source>
        <translation>وصلت جميع الملفات إلى مجلد الحفظ.</translation>
    </message>
    <message>
        <source>Some files were not sent</source>
        <translation>لم تُرسل بعض الملفات</translation>
    </message>
    <message>
        <source>Some files were not received</source>
        <translation>لم تُستلم بعض الملفات</translation>
    </message>
    <message>
        <source>Sending failed</source>
        <translation>فشل الإرسال</translation>
    </message>
    <message>
        <source>Receiving failed</source>
        <translation>فشل الاستلام</translation>
    </message>
    <message>
        <source>A file did not match what was sent; it was kept as a .part file.</source>
        <translation>لم يطابق ملف ما أُرسل؛ احتُفظ به كملف ‎.part.</translation>
    </message>
    <message>
        <source>The recipient declined the files.</source>
        <translation>رفض المستلم الملفات.</translation>
    </message>
    <message>
        <source>A trusted computer showed another certificate.</source>
        <translation>أظهر حاسوب موثوق شهادة أخرى.</translation>
    </message>
    <message>
        <source>A trusted computer answered without the secure link.</source>
        <translation>أجاب حاسوب موثوق دون الاتصال الآمن.</translation>
    </message>
    <message>
        <source>The other computer does not speak the secure link.</source>
        <translation>الحاسوب الآخر لا يدعم الاتصال الآمن.</translation>
    </message>
    <message>
        <source>The secure connection broke down.</source>
        <translation>انقطع الاتصال الآمن.</translation>
    </message>
</context>
<context>
    <name>Pairing</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 ‏(%2)</translation>
    </message>
    <message>
        <source>Pairing with %1. Pair only if its screen shows the same code:</source>
        <translation>الاقتران مع %1. لا تقترن إلا إذا عرضت شاشته الرمز نفسه:</translation>
    </message>
    <message>
        <source>Its certificate: %1</source>
        <translation>شهادته: %1</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Wait...</source>
        <translation>انتظر…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Analyzing selected files and foldes...</source>
        <translation>جارٍ تحليل الملفات والمجلدات المحددة…</translation>
    </message>
    <message>
        <source>Your IP:</source>
        <translation>عنوان IP الخاص بك:</translation>
    </message>
    <message>
        <source>Recepient IP:</source>
        <translation>عنوان IP للمستلم:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Send file</source>
        <translation>إرسال ملف</translation>
    </message>
    <message>
        <source>File store path:</source>
        <translation>مسار حفظ الملفات:</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>اختيار ملف</translation>
    </message>
    <message>
        <source>Request IP</source>
        <translation>طلب عنوان IP</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Open store folder</source>
        <translation>فتح مجلد الحفظ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>تقدم النقل</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>إعلان</translation>
    </message>
    <message>
        <source>Selected files and folders</source>
        <translation>الملفات والمجلدات المحددة</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>الملفات والمجلدات</translation>
    </message>
    <message>
        <source>Trusted computers</source>
        <translation>الحواسيب الموثوقة</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>إعادة الإرسال</translation>
    </message>
    <message>
        <source>Also send to (select one or more):</source>
        <translation>الإرسال أيضًا إلى (اختر واحدًا أو أكثر):</translation>
    </message>
    <message>
        <source>Transfers in this run:</source>
        <translation>عمليات النقل في هذه الجلسة:</translation>
    </message>
    <message>
        <source>Keep both when a name is taken</source>
        <translation>الاحتفاظ بالاثنين إذا كان الاسم مستخدمًا</translation>
    </message>
    <message>
        <source>Pair with...</source>
        <translation>الاقتران مع...</translation>
    </message>
    <message>
        <source>Secure peers only</source>
        <translation>الأطراف الآمنة فقط</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Also send to</source>
        <translation>الإرسال أيضًا إلى</translation>
    </message>
    <message>
        <source>Transfers in this run</source>
        <translation>عمليات النقل في هذه الجلسة</translation>
    </message>
    <message>
        <source>Pair with a computer</source>
        <translation>الاقتران مع حاسوب</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>اقتران</translation>
    </message>
    <message>
        <source>No computer is paired yet.</source>
        <translation>لم يُقترن أي حاسوب بعد.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Always accept</source>
        <translation>القبول دائمًا</translation>
    </message>
    <message>
        <source>Secure link</source>
        <translation>اتصال آمن</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Add files</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>المجموع: </translation>
    </message>
    <message>
        <source> and %d folder</source>
        <translation> و%d مجلد</translation>
    </message>
    <message>
        <source> and %d folders</source>
        <translation> و%d مجلدات</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>اختيار الملفات</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not exist; it is not selected</source>
        <translation>&apos;%1&apos; غير موجود؛ لم يُحدَّد</translation>
    </message>
    <message>
        <source>the path of &apos;%1&apos; is longer than 259 bytes; it is not selected</source>
        <translation>مسار &apos;%1&apos; أطول من 259 بايتًا؛ لم يُحدَّد</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>%1 wants to send you %2. Accept?</source>
        <translation>يريد %1 أن يرسل إليك %2. أتقبل؟</translation>
    </message>
    <message>
        <source>A computer</source>
        <translation>حاسوب</translation>
    </message>
    <message>
        <source>A send is already running.</source>
        <translation>هناك إرسال قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>Enter the address of the computer to pair with.</source>
        <translation>أدخل عنوان الحاسوب المراد الاقتران معه.</translation>
    </message>
    <message>
        <source>When a name is taken: keep both.</source>
        <translation>إذا كان الاسم مستخدمًا: الاحتفاظ بالاثنين.</translation>
    </message>
    <message>
        <source>When a name is taken: replace the file there.</source>
        <translation>إذا كان الاسم مستخدمًا: استبدال الملف الموجود.</translation>
    </message>
    <message>
        <source>Nothing to send again: every recipient confirmed.</source>
        <translation>لا شيء لإعادة إرساله: أكّد كل المستلمين.</translation>
    </message>
    <message>
        <source>A pairing is already running.</source>
        <translation>هناك اقتران جارٍ بالفعل.</translation>
    </message>
    <message>
        <source>Pairing with %1...</source>
        <translation>جارٍ الاقتران مع %1...</translation>
    </message>
    <message>
        <source>Paired with %1.</source>
        <translation>تم الاقتران مع %1.</translation>
    </message>
    <message>
        <source>Pairing refused.</source>
        <translation>رُفض الاقتران.</translation>
    </message>
    <message>
        <source>Pairing declined by %1.</source>
        <translation>رفض %1 الاقتران.</translation>
    </message>
    <message>
        <source>%1 cannot pair: it speaks only the plain protocol.</source>
        <translation>لا يمكن الاقتران مع %1: لا يتحدث إلا البروتوكول غير المشفّر.</translation>
    </message>
    <message>
        <source>Pairing with %1 failed.</source>
        <translation>فشل الاقتران مع %1.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Menubar failed</source>
        <translation>فشل شريط القوائم</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
</context>
<context>
    <name>StorePicker</name>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Cannot make a new folder in %1: %2</source>
        <translation>تعذّر إنشاء مجلد جديد في %1: %2</translation>
    </message>
    <message>
        <source>Store folder</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>اختيار مجلد</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Sender using old version of program. It must be updated.</source>
        <translation>يستخدم المرسِل إصدارًا قديمًا من البرنامج. يجب تحديثه.</translation>
    </message>
    <message>
        <source>Transfer not accepted.</source>
        <translation>لم يُقبل النقل.</translation>
    </message>
    <message>
        <source>Receiving complete.</source>
        <translation>اكتمل الاستلام.</translation>
    </message>
    <message>
        <source>Some files may not received.</source>
        <translation>ربما لم تُستلم بعض الملفات.</translation>
    </message>
    <message>
        <source>Recepient IP received</source>
        <translation>استُلم عنوان IP للمستلم</translation>
    </message>
    <message>
        <source>Receiving (%1 kb/sec)</source>
        <translation>جارٍ الاستلام (%1 ك.ب/ث)</translation>
    </message>
    <message>
        <source>You must set store path first.</source>
        <translation>يجب تحديد مسار الحفظ أولًا.</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>جارٍ الاستلام</translation>
    </message>
    <message>
        <source>Cannot start server</source>
        <translation>تعذّر تشغيل الخادم</translation>
    </message>
    <message>
        <source>Server starting</source>
        <translation>جارٍ تشغيل الخادم</translation>
    </message>
    <message>
        <source>Server running</source>
        <translation>الخادم يعمل</translation>
    </message>
    <message>
        <source>Sending (%1 kb/sec)</source>
        <translation>جارٍ الإرسال (%1 ك.ب/ث)</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>جارٍ التحضير…</translation>
    </message>
    <message>
        <source>You must choose files.</source>
        <translation>يجب اختيار ملفات.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>جارٍ الإرسال</translation>
    </message>
    <message>
        <source>Some files may not sent.</source>
        <translation>ربما لم تُرسل بعض الملفات.</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>اكتمل النقل.</translation>
    </message>
    <message>
        <source>Refused a transfer from %1 (%2): it is paired with this computer but sent without encryption.</source>
        <translation>رُفضت عملية نقل من %1 ‏(%2): إنه مقترن بهذا الحاسوب لكنه أرسل دون تشفير.</translation>
    </message>
    <message>
        <source>Refused a transfer from %1: it speaks only the plain protocol, and this computer takes secure peers only.</source>
        <translation>رُفضت عملية نقل من %1: لا يتحدث إلا البروتوكول غير المشفّر، وهذا الحاسوب يقبل الأطراف الآمنة فقط.</translation>
    </message>
    <message>
        <source>Refused a transfer from %1: it is not paired with this computer, and only paired computers may send.</source>
        <translation>رُفضت عملية نقل من %1: إنه غير مقترن بهذا الحاسوب، ولا يُسمح بالإرسال إلا للحواسيب المقترنة.</translation>
    </message>
    <message>
        <source>Paired with %1</source>
        <translation>تم الاقتران مع %1</translation>
    </message>
    <message>
        <source>Not paired.</source>
        <translation>لم يتم الاقتران.</translation>
    </message>
    <message>
        <source>Secure connection to %1 failed: %2</source>
        <translation>فشل الاتصال الآمن بـ %1: %2</translation>
    </message>
    <message>
        <source>Declined by %1.</source>
        <translation>رفضه %1.</translation>
    </message>
    <message>
        <source>Refused: %1 (%2) shows another certificate than the one paired with this computer. Someone may be in between. Unpair %1 to accept the new certificate.</source>
        <translation>مرفوض: يعرض %1 ‏(%2) شهادة غير التي اقترنت بهذا الحاسوب. قد يكون هناك وسيط بينكما. ألغِ الاقتران مع %1 لقبول الشهادة الجديدة.</translation>
    </message>
    <message>
        <source>Refused: %1 (%2) answers only without encryption, but it is paired with this computer. Unpair it to send to it anyway.</source>
        <translation>مرفوض: لا يجيب %1 ‏(%2) إلا دون تشفير، مع أنه مقترن بهذا الحاسوب. ألغِ الاقتران لترسل إليه على أي حال.</translation>
    </message>
    <message>
        <source>Refused: %1 speaks only the plain protocol, and this computer sends to secure peers only.</source>
        <translation>مرفوض: لا يتحدث %1 إلا البروتوكول غير المشفّر، وهذا الحاسوب لا يرسل إلا إلى الأطراف الآمنة.</translation>
    </message>
    <message>
        <source>This computer has no key pair for the secure link.</source>
        <translation>لا يملك هذا الحاسوب زوج مفاتيح للاتصال الآمن.</translation>
    </message>
    <message>
        <source>Connect error: the connection to %1 ended.</source>
        <translation>خطأ في الاتصال: انتهى الاتصال بـ %1.</translation>
    </message>
    <message>
        <source>%1 does not speak the secure link: it cannot be paired.</source>
        <translation>لا يدعم %1 الاتصال الآمن: لا يمكن الاقتران معه.</translation>
    </message>
    <message>
        <source>The connection to %1 ended during pairing.</source>
        <translation>انتهى الاتصال بـ %1 أثناء الاقتران.</translation>
    </message>
    <message>
        <source>Not enough room in the store folder (needs %1, %2 free)</source>
        <translation>لا توجد مساحة كافية في مجلد التخزين (المطلوب %1، والمتاح %2)</translation>
    </message>
    <message>
        <source>its name holds a line feed or carriage return, which the transfer protocol cannot carry</source>
        <translation>اسمه يحوي محرف سطر جديد أو إرجاع لا يستطيع بروتوكول النقل حمله</translation>
    </message>
    <message>
        <source>its name holds &quot;\&quot;, which the transfer protocol reads as a folder separator</source>
        <translation>اسمه يحوي &quot;\&quot;، ويقرؤه بروتوكول النقل فاصلًا بين المجلدات</translation>
    </message>
    <message>
        <source>its name is longer than the 260 bytes the transfer protocol carries</source>
        <translation>اسمه أطول من 260 بايتًا، وهو ما يحمله بروتوكول النقل</translation>
    </message>
    <message>
        <source>its folder path is longer than the 260 bytes the transfer protocol carries</source>
        <translation>مسار مجلده أطول من 260 بايتًا، وهو ما يحمله بروتوكول النقل</translation>
    </message>
    <message>
        <source>not a regular file (a FIFO, device or socket)</source>
        <translation>ليس ملفًا عاديًا (FIFO أو جهاز أو مقبس)</translation>
    </message>
    <message>
        <source>the folder cannot be listed</source>
        <translation>لا يمكن سرد المجلد</translation>
    </message>
    <message>
        <source>the total size of the send would pass 2^63 - 1 bytes</source>
        <translation>سيتجاوز الحجم الكلي للإرسال 2^63 - 1 بايت</translation>
    </message>
    <message>
        <source>a link to a folder, which a send does not follow</source>
        <translation>رابط إلى مجلد، ولا يتبعه الإرسال</translation>
    </message>
    <message>
        <source>another entry has the same name</source>
        <translation>مُدخل آخر يحمل الاسم نفسه</translation>
    </message>
    <message>
        <source>it could not be read when its turn came</source>
        <translation>تعذّرت قراءته عندما جاء دوره</translation>
    </message>
    <message>
        <source>Invalid address %1 (%2)</source>
        <translation>عنوان غير صالح %1 (%2)</translation>
    </message>
    <message>
        <source>Connect error %1 (%2)</source>
        <translation>خطأ في الاتصال %1 (%2)</translation>
    </message>
    <message>
        <source>not four dotted decimal numbers</source>
        <translation>ليست أربعة أعداد عشرية مفصولة بنقاط</translation>
    </message>
    <message>
        <source>Error listen %1 (%2)</source>
        <translation>خطأ في الاستماع %1 (%2)</translation>
    </message>
    <message>
        <source>Error bind %1 (%2)</source>
        <translation>خطأ في الربط %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Transfers</name>
    <message>
        <source>Sent</source>
        <translation>مُرسل</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>مُستلم</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Peer</source>
        <translation>الطرف الآخر</translation>
    </message>
    <message>
        <source>What</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>a file could not be read or stored</source>
        <translation>تعذّرت قراءة ملف أو تخزينه</translation>
    </message>
    <message>
        <source>a file changed while it went out</source>
        <translation>تغيّر ملف أثناء إرساله</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>فُقد الاتصال</translation>
    </message>
    <message>
        <source>fewer bytes than announced</source>
        <translation>بايتات أقل من المعلن</translation>
    </message>
    <message>
        <source>files were left out</source>
        <translation>أُغفلت ملفات</translation>
    </message>
    <message>
        <source>the receiver did not confirm</source>
        <translation>لم يؤكّد المستلم</translation>
    </message>
    <message>
        <source>the peer stopped answering</source>
        <translation>توقّف الطرف الآخر عن الرد</translation>
    </message>
    <message>
        <source>more than the accepted size</source>
        <translation>أكثر من الحجم المقبول</translation>
    </message>
    <message>
        <source>another send was running</source>
        <translation>كان إرسال آخر جاريًا</translation>
    </message>
    <message>
        <source>nothing to send</source>
        <translation>لا شيء للإرسال</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>لا يوجد اتصال</translation>
    </message>
    <message>
        <source>busy with another transfer</source>
        <translation>مشغول بعملية نقل أخرى</translation>
    </message>
    <message>
        <source>no store folder</source>
        <translation>لا يوجد مجلد تخزين</translation>
    </message>
    <message>
        <source>another version of the program</source>
        <translation>إصدار آخر من البرنامج</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Not complete</source>
        <translation>غير مكتمل</translation>
    </message>
    <message>
        <source>Not complete (%1)</source>
        <translation>غير مكتمل (%1)</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Refused (%1)</source>
        <translation>مرفوض (%1)</translation>
    </message>
    <message>
        <source>Failed (%1)</source>
        <translation>فشل (%1)</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>أُوقف</translation>
    </message>
    <message>
        <source>Address received</source>
        <translation>استُلم العنوان</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 و%2 غيره</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>جارٍ الاستلام</translation>
    </message>
    <message>
        <source>Sending to %1 recipients: %2 complete, %3 running</source>
        <translation>جارٍ الإرسال إلى %1 مستلمين: %2 مكتمل، %3 جارٍ</translation>
    </message>
    <message>
        <source>Transfer complete to all %1 recipients.</source>
        <translation>اكتمل النقل إلى جميع المستلمين (%1).</translation>
    </message>
    <message>
        <source>Sent to %1 of %2 recipients; Send again sends to the %3 that did not confirm.</source>
        <translation>أُرسل إلى %1 من %2 مستلمين؛ «إعادة الإرسال» ترسل إلى الـ%3 الذين لم يؤكّدوا.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>في الانتظار</translation>
    </message>
</context>
<context>
    <name>Trusted</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>البصمة</translation>
    </message>
    <message>
        <source>Last address</source>
        <translation>آخر عنوان</translation>
    </message>
    <message>
        <source>Always accept</source>
        <translation>القبول دائمًا</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>A trusted computer needs a name.</source>
        <translation>يحتاج الحاسوب الموثوق إلى اسم.</translation>
    </message>
    <message>
        <source>Another trusted computer is called %1.</source>
        <translation>يوجد حاسوب موثوق آخر باسم %1.</translation>
    </message>
</context>
</TS>
