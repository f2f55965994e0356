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
