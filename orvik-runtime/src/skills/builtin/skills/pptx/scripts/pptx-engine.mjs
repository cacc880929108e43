/*! pptx engine: pptxgenjs 4.0.1, jszip 3.10.1 and saxes 6.0.0 in one ES module
 * A single-file build made by tools/skill_engines/build.sh with esbuild from the
 * npm packages below, at the versions shown. JSZip is used under the MIT licence
 * (it is offered under MIT or GPL-3.0). The licence notices of every package
 * in this file follow.
 *
 * core-util-is 1.0.3 (MIT)
 *
 * Copyright Node.js contributors. All rights reserved.
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * immediate 3.0.6 (MIT)
 *
 * Copyright (c) 2012 Barnesandnoble.com, llc, Donavon West, Domenic Denicola, Brian Cavalier
 *
 * Permission is hereby granted, free of charge, to any person obtaining
 * a copy of this software and associated documentation files (the
 * "Software"), to deal in the Software without restriction, including
 * without limitation the rights to use, copy, modify, merge, publish,
 * distribute, sublicense, and/or sell copies of the Software, and to
 * permit persons to whom the Software is furnished to do so, subject to
 * the following conditions:
 *
 * The above copyright notice and this permission notice shall be
 * included in all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
 * EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF
 * MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 * NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE
 * LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION
 * OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION
 * WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * inherits 2.0.4 (ISC)
 *
 * The ISC License
 *
 * Copyright (c) Isaac Z. Schlueter
 *
 * Permission to use, copy, modify, and/or distribute this software for any
 * purpose with or without fee is hereby granted, provided that the above
 * copyright notice and this permission notice appear in all copies.
 *
 * THE SOFTWARE IS PROVIDED "AS IS" AND THE AUTHOR DISCLAIMS ALL WARRANTIES WITH
 * REGARD TO THIS SOFTWARE INCLUDING ALL IMPLIED WARRANTIES OF MERCHANTABILITY AND
 * FITNESS. IN NO EVENT SHALL THE AUTHOR BE LIABLE FOR ANY SPECIAL, DIRECT,
 * INDIRECT, OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES WHATSOEVER RESULTING FROM
 * LOSS OF USE, DATA OR PROFITS, WHETHER IN AN ACTION OF CONTRACT, NEGLIGENCE OR
 * OTHER TORTIOUS ACTION, ARISING OUT OF OR IN CONNECTION WITH THE USE OR
 * PERFORMANCE OF THIS SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * isarray 1.0.0 (MIT)
 *
 * (MIT)
 *
 * Copyright (c) 2013 Julian Gruber <julian@juliangruber.com>
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy of
 * this software and associated documentation files (the "Software"), to deal in
 * the Software without restriction, including without limitation the rights to
 * use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies
 * of the Software, and to permit persons to whom the Software is furnished to do
 * so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in all
 * copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
 * SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * jszip 3.10.1 ((MIT OR GPL-3.0-or-later))
 *
 * JSZip is dual licensed. At your choice you may use it under the MIT license *or* the GPLv3
 * license.
 *
 * The MIT License
 * ===============
 *
 * Copyright (c) 2009-2016 Stuart Knightley, David Duponchel, Franz Buchinger, António Afonso
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN
 * THE SOFTWARE.
 *
 *
 * GPL version 3
 * =============
 *
 *                     GNU GENERAL PUBLIC LICENSE
 *                        Version 3, 29 June 2007
 *
 *  Copyright (C) 2007 Free Software Foundation, Inc. <http://fsf.org/>
 *  Everyone is permitted to copy and distribute verbatim copies
 *  of this license document, but changing it is not allowed.
 *
 *                             Preamble
 *
 *   The GNU General Public License is a free, copyleft license for
 * software and other kinds of works.
 *
 *   The licenses for most software and other practical works are designed
 * to take away your freedom to share and change the works.  By contrast,
 * the GNU General Public License is intended to guarantee your freedom to
 * share and change all versions of a program--to make sure it remains free
 * software for all its users.  We, the Free Software Foundation, use the
 * GNU General Public License for most of our software; it applies also to
 * any other work released this way by its authors.  You can apply it to
 * your programs, too.
 *
 *   When we speak of free software, we are referring to freedom, not
 * price.  Our General Public Licenses are designed to make sure that you
 * have the freedom to distribute copies of free software (and charge for
 * them if you wish), that you receive source code or can get it if you
 * want it, that you can change the software or use pieces of it in new
 * free programs, and that you know you can do these things.
 *
 *   To protect your rights, we need to prevent others from denying you
 * these rights or asking you to surrender the rights.  Therefore, you have
 * certain responsibilities if you distribute copies of the software, or if
 * you modify it: responsibilities to respect the freedom of others.
 *
 *   For example, if you distribute copies of such a program, whether
 * gratis or for a fee, you must pass on to the recipients the same
 * freedoms that you received.  You must make sure that they, too, receive
 * or can get the source code.  And you must show them these terms so they
 * know their rights.
 *
 *   Developers that use the GNU GPL protect your rights with two steps:
 * (1) assert copyright on the software, and (2) offer you this License
 * giving you legal permission to copy, distribute and/or modify it.
 *
 *   For the developers' and authors' protection, the GPL clearly explains
 * that there is no warranty for this free software.  For both users' and
 * authors' sake, the GPL requires that modified versions be marked as
 * changed, so that their problems will not be attributed erroneously to
 * authors of previous versions.
 *
 *   Some devices are designed to deny users access to install or run
 * modified versions of the software inside them, although the manufacturer
 * can do so.  This is fundamentally incompatible with the aim of
 * protecting users' freedom to change the software.  The systematic
 * pattern of such abuse occurs in the area of products for individuals to
 * use, which is precisely where it is most unacceptable.  Therefore, we
 * have designed this version of the GPL to prohibit the practice for those
 * products.  If such problems arise substantially in other domains, we
 * stand ready to extend this provision to those domains in future versions
 * of the GPL, as needed to protect the freedom of users.
 *
 *   Finally, every program is threatened constantly by software patents.
 * States should not allow patents to restrict development and use of
 * software on general-purpose computers, but in those that do, we wish to
 * avoid the special danger that patents applied to a free program could
 * make it effectively proprietary.  To prevent this, the GPL assures that
 * patents cannot be used to render the program non-free.
 *
 *   The precise terms and conditions for copying, distribution and
 * modification follow.
 *
 *                        TERMS AND CONDITIONS
 *
 *   0. Definitions.
 *
 *   "This License" refers to version 3 of the GNU General Public License.
 *
 *   "Copyright" also means copyright-like laws that apply to other kinds of
 * works, such as semiconductor masks.
 *
 *   "The Program" refers to any copyrightable work licensed under this
 * License.  Each licensee is addressed as "you".  "Licensees" and
 * "recipients" may be individuals or organizations.
 *
 *   To "modify" a work means to copy from or adapt all or part of the work
 * in a fashion requiring copyright permission, other than the making of an
 * exact copy.  The resulting work is called a "modified version" of the
 * earlier work or a work "based on" the earlier work.
 *
 *   A "covered work" means either the unmodified Program or a work based
 * on the Program.
 *
 *   To "propagate" a work means to do anything with it that, without
 * permission, would make you directly or secondarily liable for
 * infringement under applicable copyright law, except executing it on a
 * computer or modifying a private copy.  Propagation includes copying,
 * distribution (with or without modification), making available to the
 * public, and in some countries other activities as well.
 *
 *   To "convey" a work means any kind of propagation that enables other
 * parties to make or receive copies.  Mere interaction with a user through
 * a computer network, with no transfer of a copy, is not conveying.
 *
 *   An interactive user interface displays "Appropriate Legal Notices"
 * to the extent that it includes a convenient and prominently visible
 * feature that (1) displays an appropriate copyright notice, and (2)
 * tells the user that there is no warranty for the work (except to the
 * extent that warranties are provided), that licensees may convey the
 * work under this License, and how to view a copy of this License.  If
 * the interface presents a list of user commands or options, such as a
 * menu, a prominent item in the list meets this criterion.
 *
 *   1. Source Code.
 *
 *   The "source code" for a work means the preferred form of the work
 * for making modifications to it.  "Object code" means any non-source
 * form of a work.
 *
 *   A "Standard Interface" means an interface that either is an official
 * standard defined by a recognized standards body, or, in the case of
 * interfaces specified for a particular programming language, one that
 * is widely used among developers working in that language.
 *
 *   The "System Libraries" of an executable work include anything, other
 * than the work as a whole, that (a) is included in the normal form of
 * packaging a Major Component, but which is not part of that Major
 * Component, and (b) serves only to enable use of the work with that
 * Major Component, or to implement a Standard Interface for which an
 * implementation is available to the public in source code form.  A
 * "Major Component", in this context, means a major essential component
 * (kernel, window system, and so on) of the specific operating system
 * (if any) on which the executable work runs, or a compiler used to
 * produce the work, or an object code interpreter used to run it.
 *
 *   The "Corresponding Source" for a work in object code form means all
 * the source code needed to generate, install, and (for an executable
 * work) run the object code and to modify the work, including scripts to
 * control those activities.  However, it does not include the work's
 * System Libraries, or general-purpose tools or generally available free
 * programs which are used unmodified in performing those activities but
 * which are not part of the work.  For example, Corresponding Source
 * includes interface definition files associated with source files for
 * the work, and the source code for shared libraries and dynamically
 * linked subprograms that the work is specifically designed to require,
 * such as by intimate data communication or control flow between those
 * subprograms and other parts of the work.
 *
 *   The Corresponding Source need not include anything that users
 * can regenerate automatically from other parts of the Corresponding
 * Source.
 *
 *   The Corresponding Source for a work in source code form is that
 * same work.
 *
 *   2. Basic Permissions.
 *
 *   All rights granted under this License are granted for the term of
 * copyright on the Program, and are irrevocable provided the stated
 * conditions are met.  This License explicitly affirms your unlimited
 * permission to run the unmodified Program.  The output from running a
 * covered work is covered by this License only if the output, given its
 * content, constitutes a covered work.  This License acknowledges your
 * rights of fair use or other equivalent, as provided by copyright law.
 *
 *   You may make, run and propagate covered works that you do not
 * convey, without conditions so long as your license otherwise remains
 * in force.  You may convey covered works to others for the sole purpose
 * of having them make modifications exclusively for you, or provide you
 * with facilities for running those works, provided that you comply with
 * the terms of this License in conveying all material for which you do
 * not control copyright.  Those thus making or running the covered works
 * for you must do so exclusively on your behalf, under your direction
 * and control, on terms that prohibit them from making any copies of
 * your copyrighted material outside their relationship with you.
 *
 *   Conveying under any other circumstances is permitted solely under
 * the conditions stated below.  Sublicensing is not allowed; section 10
 * makes it unnecessary.
 *
 *   3. Protecting Users' Legal Rights From Anti-Circumvention Law.
 *
 *   No covered work shall be deemed part of an effective technological
 * measure under any applicable law fulfilling obligations under article
 * 11 of the WIPO copyright treaty adopted on 20 December 1996, or
 * similar laws prohibiting or restricting circumvention of such
 * measures.
 *
 *   When you convey a covered work, you waive any legal power to forbid
 * circumvention of technological measures to the extent such circumvention
 * is effected by exercising rights under this License with respect to
 * the covered work, and you disclaim any intention to limit operation or
 * modification of the work as a means of enforcing, against the work's
 * users, your or third parties' legal rights to forbid circumvention of
 * technological measures.
 *
 *   4. Conveying Verbatim Copies.
 *
 *   You may convey verbatim copies of the Program's source code as you
 * receive it, in any medium, provided that you conspicuously and
 * appropriately publish on each copy an appropriate copyright notice;
 * keep intact all notices stating that this License and any
 * non-permissive terms added in accord with section 7 apply to the code;
 * keep intact all notices of the absence of any warranty; and give all
 * recipients a copy of this License along with the Program.
 *
 *   You may charge any price or no price for each copy that you convey,
 * and you may offer support or warranty protection for a fee.
 *
 *   5. Conveying Modified Source Versions.
 *
 *   You may convey a work based on the Program, or the modifications to
 * produce it from the Program, in the form of source code under the
 * terms of section 4, provided that you also meet all of these conditions:
 *
 *     a) The work must carry prominent notices stating that you modified
 *     it, and giving a relevant date.
 *
 *     b) The work must carry prominent notices stating that it is
 *     released under this License and any conditions added under section
 *     7.  This requirement modifies the requirement in section 4 to
 *     "keep intact all notices".
 *
 *     c) You must license the entire work, as a whole, under this
 *     License to anyone who comes into possession of a copy.  This
 *     License will therefore apply, along with any applicable section 7
 *     additional terms, to the whole of the work, and all its parts,
 *     regardless of how they are packaged.  This License gives no
 *     permission to license the work in any other way, but it does not
 *     invalidate such permission if you have separately received it.
 *
 *     d) If the work has interactive user interfaces, each must display
 *     Appropriate Legal Notices; however, if the Program has interactive
 *     interfaces that do not display Appropriate Legal Notices, your
 *     work need not make them do so.
 *
 *   A compilation of a covered work with other separate and independent
 * works, which are not by their nature extensions of the covered work,
 * and which are not combined with it such as to form a larger program,
 * in or on a volume of a storage or distribution medium, is called an
 * "aggregate" if the compilation and its resulting copyright are not
 * used to limit the access or legal rights of the compilation's users
 * beyond what the individual works permit.  Inclusion of a covered work
 * in an aggregate does not cause this License to apply to the other
 * parts of the aggregate.
 *
 *   6. Conveying Non-Source Forms.
 *
 *   You may convey a covered work in object code form under the terms
 * of sections 4 and 5, provided that you also convey the
 * machine-readable Corresponding Source under the terms of this License,
 * in one of these ways:
 *
 *     a) Convey the object code in, or embodied in, a physical product
 *     (including a physical distribution medium), accompanied by the
 *     Corresponding Source fixed on a durable physical medium
 *     customarily used for software interchange.
 *
 *     b) Convey the object code in, or embodied in, a physical product
 *     (including a physical distribution medium), accompanied by a
 *     written offer, valid for at least three years and valid for as
 *     long as you offer spare parts or customer support for that product
 *     model, to give anyone who possesses the object code either (1) a
 *     copy of the Corresponding Source for all the software in the
 *     product that is covered by this License, on a durable physical
 *     medium customarily used for software interchange, for a price no
 *     more than your reasonable cost of physically performing this
 *     conveying of source, or (2) access to copy the
 *     Corresponding Source from a network server at no charge.
 *
 *     c) Convey individual copies of the object code with a copy of the
 *     written offer to provide the Corresponding Source.  This
 *     alternative is allowed only occasionally and noncommercially, and
 *     only if you received the object code with such an offer, in accord
 *     with subsection 6b.
 *
 *     d) Convey the object code by offering access from a designated
 *     place (gratis or for a charge), and offer equivalent access to the
 *     Corresponding Source in the same way through the same place at no
 *     further charge.  You need not require recipients to copy the
 *     Corresponding Source along with the object code.  If the place to
 *     copy the object code is a network server, the Corresponding Source
 *     may be on a different server (operated by you or a third party)
 *     that supports equivalent copying facilities, provided you maintain
 *     clear directions next to the object code saying where to find the
 *     Corresponding Source.  Regardless of what server hosts the
 *     Corresponding Source, you remain obligated to ensure that it is
 *     available for as long as needed to satisfy these requirements.
 *
 *     e) Convey the object code using peer-to-peer transmission, provided
 *     you inform other peers where the object code and Corresponding
 *     Source of the work are being offered to the general public at no
 *     charge under subsection 6d.
 *
 *   A separable portion of the object code, whose source code is excluded
 * from the Corresponding Source as a System Library, need not be
 * included in conveying the object code work.
 *
 *   A "User Product" is either (1) a "consumer product", which means any
 * tangible personal property which is normally used for personal, family,
 * or household purposes, or (2) anything designed or sold for incorporation
 * into a dwelling.  In determining whether a product is a consumer product,
 * doubtful cases shall be resolved in favor of coverage.  For a particular
 * product received by a particular user, "normally used" refers to a
 * typical or common use of that class of product, regardless of the status
 * of the particular user or of the way in which the particular user
 * actually uses, or expects or is expected to use, the product.  A product
 * is a consumer product regardless of whether the product has substantial
 * commercial, industrial or non-consumer uses, unless such uses represent
 * the only significant mode of use of the product.
 *
 *   "Installation Information" for a User Product means any methods,
 * procedures, authorization keys, or other information required to install
 * and execute modified versions of a covered work in that User Product from
 * a modified version of its Corresponding Source.  The information must
 * suffice to ensure that the continued functioning of the modified object
 * code is in no case prevented or interfered with solely because
 * modification has been made.
 *
 *   If you convey an object code work under this section in, or with, or
 * specifically for use in, a User Product, and the conveying occurs as
 * part of a transaction in which the right of possession and use of the
 * User Product is transferred to the recipient in perpetuity or for a
 * fixed term (regardless of how the transaction is characterized), the
 * Corresponding Source conveyed under this section must be accompanied
 * by the Installation Information.  But this requirement does not apply
 * if neither you nor any third party retains the ability to install
 * modified object code on the User Product (for example, the work has
 * been installed in ROM).
 *
 *   The requirement to provide Installation Information does not include a
 * requirement to continue to provide support service, warranty, or updates
 * for a work that has been modified or installed by the recipient, or for
 * the User Product in which it has been modified or installed.  Access to a
 * network may be denied when the modification itself materially and
 * adversely affects the operation of the network or violates the rules and
 * protocols for communication across the network.
 *
 *   Corresponding Source conveyed, and Installation Information provided,
 * in accord with this section must be in a format that is publicly
 * documented (and with an implementation available to the public in
 * source code form), and must require no special password or key for
 * unpacking, reading or copying.
 *
 *   7. Additional Terms.
 *
 *   "Additional permissions" are terms that supplement the terms of this
 * License by making exceptions from one or more of its conditions.
 * Additional permissions that are applicable to the entire Program shall
 * be treated as though they were included in this License, to the extent
 * that they are valid under applicable law.  If additional permissions
 * apply only to part of the Program, that part may be used separately
 * under those permissions, but the entire Program remains governed by
 * this License without regard to the additional permissions.
 *
 *   When you convey a copy of a covered work, you may at your option
 * remove any additional permissions from that copy, or from any part of
 * it.  (Additional permissions may be written to require their own
 * removal in certain cases when you modify the work.)  You may place
 * additional permissions on material, added by you to a covered work,
 * for which you have or can give appropriate copyright permission.
 *
 *   Notwithstanding any other provision of this License, for material you
 * add to a covered work, you may (if authorized by the copyright holders of
 * that material) supplement the terms of this License with terms:
 *
 *     a) Disclaiming warranty or limiting liability differently from the
 *     terms of sections 15 and 16 of this License; or
 *
 *     b) Requiring preservation of specified reasonable legal notices or
 *     author attributions in that material or in the Appropriate Legal
 *     Notices displayed by works containing it; or
 *
 *     c) Prohibiting misrepresentation of the origin of that material, or
 *     requiring that modified versions of such material be marked in
 *     reasonable ways as different from the original version; or
 *
 *     d) Limiting the use for publicity purposes of names of licensors or
 *     authors of the material; or
 *
 *     e) Declining to grant rights under trademark law for use of some
 *     trade names, trademarks, or service marks; or
 *
 *     f) Requiring indemnification of licensors and authors of that
 *     material by anyone who conveys the material (or modified versions of
 *     it) with contractual assumptions of liability to the recipient, for
 *     any liability that these contractual assumptions directly impose on
 *     those licensors and authors.
 *
 *   All other non-permissive additional terms are considered "further
 * restrictions" within the meaning of section 10.  If the Program as you
 * received it, or any part of it, contains a notice stating that it is
 * governed by this License along with a term that is a further
 * restriction, you may remove that term.  If a license document contains
 * a further restriction but permits relicensing or conveying under this
 * License, you may add to a covered work material governed by the terms
 * of that license document, provided that the further restriction does
 * not survive such relicensing or conveying.
 *
 *   If you add terms to a covered work in accord with this section, you
 * must place, in the relevant source files, a statement of the
 * additional terms that apply to those files, or a notice indicating
 * where to find the applicable terms.
 *
 *   Additional terms, permissive or non-permissive, may be stated in the
 * form of a separately written license, or stated as exceptions;
 * the above requirements apply either way.
 *
 *   8. Termination.
 *
 *   You may not propagate or modify a covered work except as expressly
 * provided under this License.  Any attempt otherwise to propagate or
 * modify it is void, and will automatically terminate your rights under
 * this License (including any patent licenses granted under the third
 * paragraph of section 11).
 *
 *   However, if you cease all violation of this License, then your
 * license from a particular copyright holder is reinstated (a)
 * provisionally, unless and until the copyright holder explicitly and
 * finally terminates your license, and (b) permanently, if the copyright
 * holder fails to notify you of the violation by some reasonable means
 * prior to 60 days after the cessation.
 *
 *   Moreover, your license from a particular copyright holder is
 * reinstated permanently if the copyright holder notifies you of the
 * violation by some reasonable means, this is the first time you have
 * received notice of violation of this License (for any work) from that
 * copyright holder, and you cure the violation prior to 30 days after
 * your receipt of the notice.
 *
 *   Termination of your rights under this section does not terminate the
 * licenses of parties who have received copies or rights from you under
 * this License.  If your rights have been terminated and not permanently
 * reinstated, you do not qualify to receive new licenses for the same
 * material under section 10.
 *
 *   9. Acceptance Not Required for Having Copies.
 *
 *   You are not required to accept this License in order to receive or
 * run a copy of the Program.  Ancillary propagation of a covered work
 * occurring solely as a consequence of using peer-to-peer transmission
 * to receive a copy likewise does not require acceptance.  However,
 * nothing other than this License grants you permission to propagate or
 * modify any covered work.  These actions infringe copyright if you do
 * not accept this License.  Therefore, by modifying or propagating a
 * covered work, you indicate your acceptance of this License to do so.
 *
 *   10. Automatic Licensing of Downstream Recipients.
 *
 *   Each time you convey a covered work, the recipient automatically
 * receives a license from the original licensors, to run, modify and
 * propagate that work, subject to this License.  You are not responsible
 * for enforcing compliance by third parties with this License.
 *
 *   An "entity transaction" is a transaction transferring control of an
 * organization, or substantially all assets of one, or subdividing an
 * organization, or merging organizations.  If propagation of a covered
 * work results from an entity transaction, each party to that
 * transaction who receives a copy of the work also receives whatever
 * licenses to the work the party's predecessor in interest had or could
 * give under the previous paragraph, plus a right to possession of the
 * Corresponding Source of the work from the predecessor in interest, if
 * the predecessor has it or can get it with reasonable efforts.
 *
 *   You may not impose any further restrictions on the exercise of the
 * rights granted or affirmed under this License.  For example, you may
 * not impose a license fee, royalty, or other charge for exercise of
 * rights granted under this License, and you may not initiate litigation
 * (including a cross-claim or counterclaim in a lawsuit) alleging that
 * any patent claim is infringed by making, using, selling, offering for
 * sale, or importing the Program or any portion of it.
 *
 *   11. Patents.
 *
 *   A "contributor" is a copyright holder who authorizes use under this
 * License of the Program or a work on which the Program is based.  The
 * work thus licensed is called the contributor's "contributor version".
 *
 *   A contributor's "essential patent claims" are all patent claims
 * owned or controlled by the contributor, whether already acquired or
 * hereafter acquired, that would be infringed by some manner, permitted
 * by this License, of making, using, or selling its contributor version,
 * but do not include claims that would be infringed only as a
 * consequence of further modification of the contributor version.  For
 * purposes of this definition, "control" includes the right to grant
 * patent sublicenses in a manner consistent with the requirements of
 * this License.
 *
 *   Each contributor grants you a non-exclusive, worldwide, royalty-free
 * patent license under the contributor's essential patent claims, to
 * make, use, sell, offer for sale, import and otherwise run, modify and
 * propagate the contents of its contributor version.
 *
 *   In the following three paragraphs, a "patent license" is any express
 * agreement or commitment, however denominated, not to enforce a patent
 * (such as an express permission to practice a patent or covenant not to
 * sue for patent infringement).  To "grant" such a patent license to a
 * party means to make such an agreement or commitment not to enforce a
 * patent against the party.
 *
 *   If you convey a covered work, knowingly relying on a patent license,
 * and the Corresponding Source of the work is not available for anyone
 * to copy, free of charge and under the terms of this License, through a
 * publicly available network server or other readily accessible means,
 * then you must either (1) cause the Corresponding Source to be so
 * available, or (2) arrange to deprive yourself of the benefit of the
 * patent license for this particular work, or (3) arrange, in a manner
 * consistent with the requirements of this License, to extend the patent
 * license to downstream recipients.  "Knowingly relying" means you have
 * actual knowledge that, but for the patent license, your conveying the
 * covered work in a country, or your recipient's use of the covered work
 * in a country, would infringe one or more identifiable patents in that
 * country that you have reason to believe are valid.
 *
 *   If, pursuant to or in connection with a single transaction or
 * arrangement, you convey, or propagate by procuring conveyance of, a
 * covered work, and grant a patent license to some of the parties
 * receiving the covered work authorizing them to use, propagate, modify
 * or convey a specific copy of the covered work, then the patent license
 * you grant is automatically extended to all recipients of the covered
 * work and works based on it.
 *
 *   A patent license is "discriminatory" if it does not include within
 * the scope of its coverage, prohibits the exercise of, or is
 * conditioned on the non-exercise of one or more of the rights that are
 * specifically granted under this License.  You may not convey a covered
 * work if you are a party to an arrangement with a third party that is
 * in the business of distributing software, under which you make payment
 * to the third party based on the extent of your activity of conveying
 * the work, and under which the third party grants, to any of the
 * parties who would receive the covered work from you, a discriminatory
 * patent license (a) in connection with copies of the covered work
 * conveyed by you (or copies made from those copies), or (b) primarily
 * for and in connection with specific products or compilations that
 * contain the covered work, unless you entered into that arrangement,
 * or that patent license was granted, prior to 28 March 2007.
 *
 *   Nothing in this License shall be construed as excluding or limiting
 * any implied license or other defenses to infringement that may
 * otherwise be available to you under applicable patent law.
 *
 *   12. No Surrender of Others' Freedom.
 *
 *   If conditions are imposed on you (whether by court order, agreement or
 * otherwise) that contradict the conditions of this License, they do not
 * excuse you from the conditions of this License.  If you cannot convey a
 * covered work so as to satisfy simultaneously your obligations under this
 * License and any other pertinent obligations, then as a consequence you may
 * not convey it at all.  For example, if you agree to terms that obligate you
 * to collect a royalty for further conveying from those to whom you convey
 * the Program, the only way you could satisfy both those terms and this
 * License would be to refrain entirely from conveying the Program.
 *
 *   13. Use with the GNU Affero General Public License.
 *
 *   Notwithstanding any other provision of this License, you have
 * permission to link or combine any covered work with a work licensed
 * under version 3 of the GNU Affero General Public License into a single
 * combined work, and to convey the resulting work.  The terms of this
 * License will continue to apply to the part which is the covered work,
 * but the special requirements of the GNU Affero General Public License,
 * section 13, concerning interaction through a network will apply to the
 * combination as such.
 *
 *   14. Revised Versions of this License.
 *
 *   The Free Software Foundation may publish revised and/or new versions of
 * the GNU General Public License from time to time.  Such new versions will
 * be similar in spirit to the present version, but may differ in detail to
 * address new problems or concerns.
 *
 *   Each version is given a distinguishing version number.  If the
 * Program specifies that a certain numbered version of the GNU General
 * Public License "or any later version" applies to it, you have the
 * option of following the terms and conditions either of that numbered
 * version or of any later version published by the Free Software
 * Foundation.  If the Program does not specify a version number of the
 * GNU General Public License, you may choose any version ever published
 * by the Free Software Foundation.
 *
 *   If the Program specifies that a proxy can decide which future
 * versions of the GNU General Public License can be used, that proxy's
 * public statement of acceptance of a version permanently authorizes you
 * to choose that version for the Program.
 *
 *   Later license versions may give you additional or different
 * permissions.  However, no additional obligations are imposed on any
 * author or copyright holder as a result of your choosing to follow a
 * later version.
 *
 *   15. Disclaimer of Warranty.
 *
 *   THERE IS NO WARRANTY FOR THE PROGRAM, TO THE EXTENT PERMITTED BY
 * APPLICABLE LAW.  EXCEPT WHEN OTHERWISE STATED IN WRITING THE COPYRIGHT
 * HOLDERS AND/OR OTHER PARTIES PROVIDE THE PROGRAM "AS IS" WITHOUT WARRANTY
 * OF ANY KIND, EITHER EXPRESSED OR IMPLIED, INCLUDING, BUT NOT LIMITED TO,
 * THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR
 * PURPOSE.  THE ENTIRE RISK AS TO THE QUALITY AND PERFORMANCE OF THE PROGRAM
 * IS WITH YOU.  SHOULD THE PROGRAM PROVE DEFECTIVE, YOU ASSUME THE COST OF
 * ALL NECESSARY SERVICING, REPAIR OR CORRECTION.
 *
 *   16. Limitation of Liability.
 *
 *   IN NO EVENT UNLESS REQUIRED BY APPLICABLE LAW OR AGREED TO IN WRITING
 * WILL ANY COPYRIGHT HOLDER, OR ANY OTHER PARTY WHO MODIFIES AND/OR CONVEYS
 * THE PROGRAM AS PERMITTED ABOVE, BE LIABLE TO YOU FOR DAMAGES, INCLUDING ANY
 * GENERAL, SPECIAL, INCIDENTAL OR CONSEQUENTIAL DAMAGES ARISING OUT OF THE
 * USE OR INABILITY TO USE THE PROGRAM (INCLUDING BUT NOT LIMITED TO LOSS OF
 * DATA OR DATA BEING RENDERED INACCURATE OR LOSSES SUSTAINED BY YOU OR THIRD
 * PARTIES OR A FAILURE OF THE PROGRAM TO OPERATE WITH ANY OTHER PROGRAMS),
 * EVEN IF SUCH HOLDER OR OTHER PARTY HAS BEEN ADVISED OF THE POSSIBILITY OF
 * SUCH DAMAGES.
 *
 *   17. Interpretation of Sections 15 and 16.
 *
 *   If the disclaimer of warranty and limitation of liability provided
 * above cannot be given local legal effect according to their terms,
 * reviewing courts shall apply local law that most closely approximates
 * an absolute waiver of all civil liability in connection with the
 * Program, unless a warranty or assumption of liability accompanies a
 * copy of the Program in return for a fee.
 *
 *                      END OF TERMS AND CONDITIONS
 *
 * ----------------------------------------------------------------
 *
 * lie 3.3.0 (MIT)
 *
 * #Copyright (c) 2014-2018 Calvin Metcalf, Jordan Harband
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated documentation files (the "Software"), to deal in the Software without restriction, including without limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, and to permit persons to whom the Software is furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in all copies or substantial portions of the Software.
 *
 * **THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.**
 *
 * ----------------------------------------------------------------
 *
 * pako 1.0.11 ((MIT AND Zlib))
 *
 * (The MIT License)
 *
 * Copyright (C) 2014-2017 by Vitaly Puzrin and Andrei Tuputcyn
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN
 * THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * pptxgenjs 4.0.1 (MIT)
 *
 * The MIT License (MIT)
 *
 * Copyright (c) 2015-2022 Brent Ely
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in all
 * copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
 * SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * process-nextick-args 2.0.1 (MIT)
 *
 * # Copyright (c) 2015 Calvin Metcalf
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in all
 * copies or substantial portions of the Software.
 *
 * **THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
 * SOFTWARE.**
 *
 * ----------------------------------------------------------------
 *
 * readable-stream 2.3.8 (MIT)
 *
 * Node.js is licensed for use as follows:
 *
 * """
 * Copyright Node.js contributors. All rights reserved.
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 * """
 *
 * This license applies to parts of Node.js originating from the
 * https://github.com/joyent/node repository:
 *
 * """
 * Copyright Joyent, Inc. and other Node contributors. All rights reserved.
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 * """
 *
 * ----------------------------------------------------------------
 *
 * safe-buffer 5.1.2 (MIT)
 *
 * The MIT License (MIT)
 *
 * Copyright (c) Feross Aboukhadijeh
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN
 * THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * saxes 6.0.0 (ISC)
 *
 * The ISC License
 *
 * Copyright (c) Contributors
 *
 * Permission to use, copy, modify, and/or distribute this software for any
 * purpose with or without fee is hereby granted, provided that the above
 * copyright notice and this permission notice appear in all copies.
 *
 * THE SOFTWARE IS PROVIDED "AS IS" AND THE AUTHOR DISCLAIMS ALL WARRANTIES
 * WITH REGARD TO THIS SOFTWARE INCLUDING ALL IMPLIED WARRANTIES OF
 * MERCHANTABILITY AND FITNESS. IN NO EVENT SHALL THE AUTHOR BE LIABLE FOR
 * ANY SPECIAL, DIRECT, INDIRECT, OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES
 * WHATSOEVER RESULTING FROM LOSS OF USE, DATA OR PROFITS, WHETHER IN AN
 * ACTION OF CONTRACT, NEGLIGENCE OR OTHER TORTIOUS ACTION, ARISING OUT OF OR
 * IN CONNECTION WITH THE USE OR PERFORMANCE OF THIS SOFTWARE.
 *
 * ====
 *
 * The following license is the one that governed sax, from which saxes
 * was forked. Isaac Schlueter is not *directly* involved with saxes so
 * don't go bugging him for saxes issues.
 *
 * The ISC License
 *
 * Copyright (c) Isaac Z. Schlueter and Contributors
 *
 * Permission to use, copy, modify, and/or distribute this software for any
 * purpose with or without fee is hereby granted, provided that the above
 * copyright notice and this permission notice appear in all copies.
 *
 * THE SOFTWARE IS PROVIDED "AS IS" AND THE AUTHOR DISCLAIMS ALL WARRANTIES
 * WITH REGARD TO THIS SOFTWARE INCLUDING ALL IMPLIED WARRANTIES OF
 * MERCHANTABILITY AND FITNESS. IN NO EVENT SHALL THE AUTHOR BE LIABLE FOR
 * ANY SPECIAL, DIRECT, INDIRECT, OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES
 * WHATSOEVER RESULTING FROM LOSS OF USE, DATA OR PROFITS, WHETHER IN AN
 * ACTION OF CONTRACT, NEGLIGENCE OR OTHER TORTIOUS ACTION, ARISING OUT OF OR
 * IN CONNECTION WITH THE USE OR PERFORMANCE OF THIS SOFTWARE.
 *
 * ====
 *
 * `String.fromCodePoint` by Mathias Bynens used according to terms of MIT
 * License, as follows:
 *
 *     Copyright Mathias Bynens <https://mathiasbynens.be/>
 *
 *     Permission is hereby granted, free of charge, to any person obtaining
 *     a copy of this software and associated documentation files (the
 *     "Software"), to deal in the Software without restriction, including
 *     without limitation the rights to use, copy, modify, merge, publish,
 *     distribute, sublicense, and/or sell copies of the Software, and to
 *     permit persons to whom the Software is furnished to do so, subject to
 *     the following conditions:
 *
 *     The above copyright notice and this permission notice shall be
 *     included in all copies or substantial portions of the Software.
 *
 *     THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
 *     EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF
 *     MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 *     NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE
 *     LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION
 *     OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION
 *     WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * setimmediate 1.0.5 (MIT)
 *
 * Copyright (c) 2012 Barnesandnoble.com, llc, Donavon West, and Domenic Denicola
 *
 * Permission is hereby granted, free of charge, to any person obtaining
 * a copy of this software and associated documentation files (the
 * "Software"), to deal in the Software without restriction, including
 * without limitation the rights to use, copy, modify, merge, publish,
 * distribute, sublicense, and/or sell copies of the Software, and to
 * permit persons to whom the Software is furnished to do so, subject to
 * the following conditions:
 *
 * The above copyright notice and this permission notice shall be
 * included in all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
 * EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF
 * MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 * NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE
 * LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION
 * OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION
 * WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * string_decoder 1.1.1 (MIT)
 *
 * Node.js is licensed for use as follows:
 *
 * """
 * Copyright Node.js contributors. All rights reserved.
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 * """
 *
 * This license applies to parts of Node.js originating from the
 * https://github.com/joyent/node repository:
 *
 * """
 * Copyright Joyent, Inc. and other Node contributors. All rights reserved.
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 * """
 *
 * ----------------------------------------------------------------
 *
 * util-deprecate 1.0.2 (MIT)
 *
 * (The MIT License)
 *
 * Copyright (c) 2014 Nathan Rajlich <nathan@tootallnate.net>
 *
 * Permission is hereby granted, free of charge, to any person
 * obtaining a copy of this software and associated documentation
 * files (the "Software"), to deal in the Software without
 * restriction, including without limitation the rights to use,
 * copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the
 * Software is furnished to do so, subject to the following
 * conditions:
 *
 * The above copyright notice and this permission notice shall be
 * included in all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
 * EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES
 * OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 * NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT
 * HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY,
 * WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR
 * OTHER DEALINGS IN THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * xmlchars 2.2.0 (MIT)
 *
 * Copyright Louis-Dominique Dubeau and contributors to xmlchars
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy of
 * this software and associated documentation files (the "Software"), to deal in
 * the Software without restriction, including without limitation the rights to
 * use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of
 * the Software, and to permit persons to whom the Software is furnished to do so,
 * subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in all
 * copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS
 * FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR
 * COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER
 * IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN
 * CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
 */
import { createRequire as __engineRequire } from "node:module"; const require = __engineRequire(import.meta.url);
var Ed=Object.create;var Mi=Object.defineProperty;var kd=Object.getOwnPropertyDescriptor;var Pd=Object.getOwnPropertyNames;var Md=Object.getPrototypeOf,Id=Object.prototype.hasOwnProperty;var $e=(e=>typeof require<"u"?require:typeof Proxy<"u"?new Proxy(e,{get:(t,a)=>(typeof require<"u"?require:t)[a]}):e)(function(e){if(typeof require<"u")return require.
apply(this,arguments);throw Error('Dynamic require of "'+e+'" is not supported')});var _=(e,t)=>()=>{try{return t||e((t={exports:{}}).exports,t),t.exports}catch(a){throw t=0,a}},zd=(e,t)=>{for(var a in t)Mi(e,a,{get:t[a],enumerable:!0})},Ud=(e,t,a,r)=>{
if(t&&typeof t=="object"||typeof t=="function")for(let i of Pd(t))!Id.call(e,i)&&i!==a&&Mi(e,i,{get:()=>t[i],enumerable:!(r=kd(t,i))||r.enumerable});return e};var Sr=(e,t,a)=>(a=e!=null?Ed(Md(e)):{},Ud(t||!e||!e.__esModule?Mi(a,"default",{value:e,enumerable:!0}):a,e));var Ma=_((Sv,Ii)=>{"use strict";typeof process>"u"||!process.version||process.version.indexOf("v0.")===0||process.version.indexOf("v1.")===0&&process.version.indexOf(
"v1.8.")!==0?Ii.exports={nextTick:Od}:Ii.exports=process;function Od(e,t,a,r){if(typeof e!="function")throw new TypeError('"callback" argument must be a functio\
n');var i=arguments.length,s,l;switch(i){case 0:case 1:return process.nextTick(e);case 2:return process.nextTick(function(){e.call(null,t)});case 3:return process.
nextTick(function(){e.call(null,t,a)});case 4:return process.nextTick(function(){e.call(null,t,a,r)});default:for(s=new Array(i-1),l=0;l<s.length;)s[l++]=arguments[l];
return process.nextTick(function(){e.apply(null,s)})}}});var ms=_((Rv,gs)=>{var Xd={}.toString;gs.exports=Array.isArray||function(e){return Xd.call(e)=="[object Array]"}});var zi=_((Tv,vs)=>{vs.exports=$e("stream")});var Ia=_((Ui,ys)=>{var Rr=$e("buffer"),et=Rr.Buffer;function xs(e,t){for(var a in e)t[a]=e[a]}et.from&&et.alloc&&et.allocUnsafe&&et.allocUnsafeSlow?ys.exports=Rr:
(xs(Rr,Ui),Ui.Buffer=Ht);function Ht(e,t,a){return et(e,t,a)}xs(et,Ht);Ht.from=function(e,t,a){if(typeof e=="number")throw new TypeError("Argument must not be a\
 number");return et(e,t,a)};Ht.alloc=function(e,t,a){if(typeof e!="number")throw new TypeError("Argument must be a number");var r=et(e);return t!==void 0?typeof a==
"string"?r.fill(t,a):r.fill(t):r.fill(0),r};Ht.allocUnsafe=function(e){if(typeof e!="number")throw new TypeError("Argument must be a number");return et(e)};Ht.allocUnsafeSlow=
function(e){if(typeof e!="number")throw new TypeError("Argument must be a number");return Rr.SlowBuffer(e)}});var Yt=_(ue=>{function Wd(e){return Array.isArray?Array.isArray(e):Tr(e)==="[object Array]"}ue.isArray=Wd;function Gd(e){return typeof e=="boolean"}ue.isBoolean=
Gd;function qd(e){return e===null}ue.isNull=qd;function Qd(e){return e==null}ue.isNullOrUndefined=Qd;function Vd(e){return typeof e=="number"}ue.isNumber=Vd;function Hd(e){
return typeof e=="string"}ue.isString=Hd;function Yd(e){return typeof e=="symbol"}ue.isSymbol=Yd;function Zd(e){return e===void 0}ue.isUndefined=Zd;function Jd(e){
return Tr(e)==="[object RegExp]"}ue.isRegExp=Jd;function Kd(e){return typeof e=="object"&&e!==null}ue.isObject=Kd;function jd(e){return Tr(e)==="[object Date]"}
ue.isDate=jd;function $d(e){return Tr(e)==="[object Error]"||e instanceof Error}ue.isError=$d;function eh(e){return typeof e=="function"}ue.isFunction=eh;function th(e){
return e===null||typeof e=="boolean"||typeof e=="number"||typeof e=="string"||typeof e=="symbol"||typeof e>"u"}ue.isPrimitive=th;ue.isBuffer=$e("buffer").Buffer.
isBuffer;function Tr(e){return Object.prototype.toString.call(e)}});var bs=_((kv,Oi)=>{typeof Object.create=="function"?Oi.exports=function(t,a){a&&(t.super_=a,t.prototype=Object.create(a.prototype,{constructor:{value:t,enumerable:!1,
writable:!0,configurable:!0}}))}:Oi.exports=function(t,a){if(a){t.super_=a;var r=function(){};r.prototype=a.prototype,t.prototype=new r,t.prototype.constructor=
t}}});var Zt=_((Pv,Wi)=>{try{if(Xi=$e("util"),typeof Xi.inherits!="function")throw"";Wi.exports=Xi.inherits}catch{Wi.exports=bs()}var Xi});var Cs=_((Mv,Gi)=>{"use strict";function ah(e,t){if(!(e instanceof t))throw new TypeError("Cannot call a class as a function")}var ws=Ia().Buffer,za=$e("util");
function rh(e,t,a){e.copy(t,a)}Gi.exports=(function(){function e(){ah(this,e),this.head=null,this.tail=null,this.length=0}return e.prototype.push=function(a){var r={
data:a,next:null};this.length>0?this.tail.next=r:this.head=r,this.tail=r,++this.length},e.prototype.unshift=function(a){var r={data:a,next:this.head};this.length===
0&&(this.tail=r),this.head=r,++this.length},e.prototype.shift=function(){if(this.length!==0){var a=this.head.data;return this.length===1?this.head=this.tail=null:
this.head=this.head.next,--this.length,a}},e.prototype.clear=function(){this.head=this.tail=null,this.length=0},e.prototype.join=function(a){if(this.length===0)
return"";for(var r=this.head,i=""+r.data;r=r.next;)i+=a+r.data;return i},e.prototype.concat=function(a){if(this.length===0)return ws.alloc(0);for(var r=ws.allocUnsafe(
a>>>0),i=this.head,s=0;i;)rh(i.data,r,s),s+=i.data.length,i=i.next;return r},e})();za&&za.inspect&&za.inspect.custom&&(Gi.exports.prototype[za.inspect.custom]=function(){
var e=za.inspect({length:this.length});return this.constructor.name+" "+e})});var qi=_((Iv,_s)=>{"use strict";var Er=Ma();function ih(e,t){var a=this,r=this._readableState&&this._readableState.destroyed,i=this._writableState&&this._writableState.
destroyed;return r||i?(t?t(e):e&&(this._writableState?this._writableState.errorEmitted||(this._writableState.errorEmitted=!0,Er.nextTick(kr,this,e)):Er.nextTick(
kr,this,e)),this):(this._readableState&&(this._readableState.destroyed=!0),this._writableState&&(this._writableState.destroyed=!0),this._destroy(e||null,function(s){
!t&&s?a._writableState?a._writableState.errorEmitted||(a._writableState.errorEmitted=!0,Er.nextTick(kr,a,s)):Er.nextTick(kr,a,s):t&&t(s)}),this)}function nh(){this.
_readableState&&(this._readableState.destroyed=!1,this._readableState.reading=!1,this._readableState.ended=!1,this._readableState.endEmitted=!1),this._writableState&&
(this._writableState.destroyed=!1,this._writableState.ended=!1,this._writableState.ending=!1,this._writableState.finalCalled=!1,this._writableState.prefinished=
!1,this._writableState.finished=!1,this._writableState.errorEmitted=!1)}function kr(e,t){e.emit("error",t)}_s.exports={destroy:ih,undestroy:nh}});var Ds=_((zv,Ls)=>{Ls.exports=$e("util").deprecate});var Vi=_((Uv,ks)=>{"use strict";var Dt=Ma();ks.exports=re;function Fs(e){var t=this;this.next=null,this.entry=null,this.finish=function(){Ch(t,e)}}var oh=!process.
browser&&["v0.10","v0.9."].indexOf(process.version.slice(0,5))>-1?setImmediate:Dt.nextTick,Jt;re.WritableState=Oa;var Ns=Object.create(Yt());Ns.inherits=Zt();var sh={
deprecate:Ds()},Ss=zi(),Mr=Ia().Buffer,lh=(typeof global<"u"?global:typeof window<"u"?window:typeof self<"u"?self:{}).Uint8Array||function(){};function Ah(e){return Mr.
from(e)}function ch(e){return Mr.isBuffer(e)||e instanceof lh}var Rs=qi();Ns.inherits(re,Ss);function fh(){}function Oa(e,t){Jt=Jt||Bt(),e=e||{};var a=t instanceof
Jt;this.objectMode=!!e.objectMode,a&&(this.objectMode=this.objectMode||!!e.writableObjectMode);var r=e.highWaterMark,i=e.writableHighWaterMark,s=this.objectMode?
16:16*1024;r||r===0?this.highWaterMark=r:a&&(i||i===0)?this.highWaterMark=i:this.highWaterMark=s,this.highWaterMark=Math.floor(this.highWaterMark),this.finalCalled=
!1,this.needDrain=!1,this.ending=!1,this.ended=!1,this.finished=!1,this.destroyed=!1;var l=e.decodeStrings===!1;this.decodeStrings=!l,this.defaultEncoding=e.defaultEncoding||
"utf8",this.length=0,this.writing=!1,this.corked=0,this.sync=!0,this.bufferProcessing=!1,this.onwrite=function(A){vh(t,A)},this.writecb=null,this.writelen=0,this.
bufferedRequest=null,this.lastBufferedRequest=null,this.pendingcb=0,this.prefinished=!1,this.errorEmitted=!1,this.bufferedRequestCount=0,this.corkedRequestsFree=
new Fs(this)}Oa.prototype.getBuffer=function(){for(var t=this.bufferedRequest,a=[];t;)a.push(t),t=t.next;return a};(function(){try{Object.defineProperty(Oa.prototype,
"buffer",{get:sh.deprecate(function(){return this.getBuffer()},"_writableState.buffer is deprecated. Use _writableState.getBuffer instead.","DEP0003")})}catch{}})();
var Pr;typeof Symbol=="function"&&Symbol.hasInstance&&typeof Function.prototype[Symbol.hasInstance]=="function"?(Pr=Function.prototype[Symbol.hasInstance],Object.
defineProperty(re,Symbol.hasInstance,{value:function(e){return Pr.call(this,e)?!0:this!==re?!1:e&&e._writableState instanceof Oa}})):Pr=function(e){return e instanceof
this};function re(e){if(Jt=Jt||Bt(),!Pr.call(re,this)&&!(this instanceof Jt))return new re(e);this._writableState=new Oa(e,this),this.writable=!0,e&&(typeof e.write==
"function"&&(this._write=e.write),typeof e.writev=="function"&&(this._writev=e.writev),typeof e.destroy=="function"&&(this._destroy=e.destroy),typeof e.final=="\
function"&&(this._final=e.final)),Ss.call(this)}re.prototype.pipe=function(){this.emit("error",new Error("Cannot pipe, not readable"))};function dh(e,t){var a=new Error(
"write after end");e.emit("error",a),Dt.nextTick(t,a)}function hh(e,t,a,r){var i=!0,s=!1;return a===null?s=new TypeError("May not write null values to stream"):
typeof a!="string"&&a!==void 0&&!t.objectMode&&(s=new TypeError("Invalid non-string/buffer chunk")),s&&(e.emit("error",s),Dt.nextTick(r,s),i=!1),i}re.prototype.
write=function(e,t,a){var r=this._writableState,i=!1,s=!r.objectMode&&ch(e);return s&&!Mr.isBuffer(e)&&(e=Ah(e)),typeof t=="function"&&(a=t,t=null),s?t="buffer":
t||(t=r.defaultEncoding),typeof a!="function"&&(a=fh),r.ended?dh(this,a):(s||hh(this,r,e,a))&&(r.pendingcb++,i=ph(this,r,s,e,t,a)),i};re.prototype.cork=function(){
var e=this._writableState;e.corked++};re.prototype.uncork=function(){var e=this._writableState;e.corked&&(e.corked--,!e.writing&&!e.corked&&!e.bufferProcessing&&
e.bufferedRequest&&Ts(this,e))};re.prototype.setDefaultEncoding=function(t){if(typeof t=="string"&&(t=t.toLowerCase()),!(["hex","utf8","utf-8","ascii","binary",
"base64","ucs2","ucs-2","utf16le","utf-16le","raw"].indexOf((t+"").toLowerCase())>-1))throw new TypeError("Unknown encoding: "+t);return this._writableState.defaultEncoding=
t,this};function uh(e,t,a){return!e.objectMode&&e.decodeStrings!==!1&&typeof t=="string"&&(t=Mr.from(t,a)),t}Object.defineProperty(re.prototype,"writableHighWat\
erMark",{enumerable:!1,get:function(){return this._writableState.highWaterMark}});function ph(e,t,a,r,i,s){if(!a){var l=uh(t,r,i);r!==l&&(a=!0,i="buffer",r=l)}var A=t.
objectMode?1:r.length;t.length+=A;var c=t.length<t.highWaterMark;if(c||(t.needDrain=!0),t.writing||t.corked){var n=t.lastBufferedRequest;t.lastBufferedRequest={
chunk:r,encoding:i,isBuf:a,callback:s,next:null},n?n.next=t.lastBufferedRequest:t.bufferedRequest=t.lastBufferedRequest,t.bufferedRequestCount+=1}else Qi(e,t,!1,
A,r,i,s);return c}function Qi(e,t,a,r,i,s,l){t.writelen=r,t.writecb=l,t.writing=!0,t.sync=!0,a?e._writev(i,t.onwrite):e._write(i,s,t.onwrite),t.sync=!1}function gh(e,t,a,r,i){
--t.pendingcb,a?(Dt.nextTick(i,r),Dt.nextTick(Ua,e,t),e._writableState.errorEmitted=!0,e.emit("error",r)):(i(r),e._writableState.errorEmitted=!0,e.emit("error",
r),Ua(e,t))}function mh(e){e.writing=!1,e.writecb=null,e.length-=e.writelen,e.writelen=0}function vh(e,t){var a=e._writableState,r=a.sync,i=a.writecb;if(mh(a),t)
gh(e,a,r,t,i);else{var s=Es(a);!s&&!a.corked&&!a.bufferProcessing&&a.bufferedRequest&&Ts(e,a),r?oh(Bs,e,a,s,i):Bs(e,a,s,i)}}function Bs(e,t,a,r){a||xh(e,t),t.pendingcb--,
r(),Ua(e,t)}function xh(e,t){t.length===0&&t.needDrain&&(t.needDrain=!1,e.emit("drain"))}function Ts(e,t){t.bufferProcessing=!0;var a=t.bufferedRequest;if(e._writev&&
a&&a.next){var r=t.bufferedRequestCount,i=new Array(r),s=t.corkedRequestsFree;s.entry=a;for(var l=0,A=!0;a;)i[l]=a,a.isBuf||(A=!1),a=a.next,l+=1;i.allBuffers=A,
Qi(e,t,!0,t.length,i,"",s.finish),t.pendingcb++,t.lastBufferedRequest=null,s.next?(t.corkedRequestsFree=s.next,s.next=null):t.corkedRequestsFree=new Fs(t),t.bufferedRequestCount=
0}else{for(;a;){var c=a.chunk,n=a.encoding,o=a.callback,f=t.objectMode?1:c.length;if(Qi(e,t,!1,f,c,n,o),a=a.next,t.bufferedRequestCount--,t.writing)break}a===null&&
(t.lastBufferedRequest=null)}t.bufferedRequest=a,t.bufferProcessing=!1}re.prototype._write=function(e,t,a){a(new Error("_write() is not implemented"))};re.prototype.
_writev=null;re.prototype.end=function(e,t,a){var r=this._writableState;typeof e=="function"?(a=e,e=null,t=null):typeof t=="function"&&(a=t,t=null),e!=null&&this.
write(e,t),r.corked&&(r.corked=1,this.uncork()),r.ending||wh(this,r,a)};function Es(e){return e.ending&&e.length===0&&e.bufferedRequest===null&&!e.finished&&!e.
writing}function yh(e,t){e._final(function(a){t.pendingcb--,a&&e.emit("error",a),t.prefinished=!0,e.emit("prefinish"),Ua(e,t)})}function bh(e,t){!t.prefinished&&
!t.finalCalled&&(typeof e._final=="function"?(t.pendingcb++,t.finalCalled=!0,Dt.nextTick(yh,e,t)):(t.prefinished=!0,e.emit("prefinish")))}function Ua(e,t){var a=Es(
t);return a&&(bh(e,t),t.pendingcb===0&&(t.finished=!0,e.emit("finish"))),a}function wh(e,t,a){t.ending=!0,Ua(e,t),a&&(t.finished?Dt.nextTick(a):e.once("finish",
a)),t.ended=!0,e.writable=!1}function Ch(e,t,a){var r=e.entry;for(e.entry=null;r;){var i=r.callback;t.pendingcb--,i(a),r=r.next}t.corkedRequestsFree.next=e}Object.
defineProperty(re.prototype,"destroyed",{get:function(){return this._writableState===void 0?!1:this._writableState.destroyed},set:function(e){this._writableState&&
(this._writableState.destroyed=e)}});re.prototype.destroy=Rs.destroy;re.prototype._undestroy=Rs.undestroy;re.prototype._destroy=function(e,t){this.end(),t(e)}});var Bt=_((Ov,zs)=>{"use strict";var Ps=Ma(),_h=Object.keys||function(e){var t=[];for(var a in e)t.push(a);return t};zs.exports=tt;var Ms=Object.create(Yt());Ms.
inherits=Zt();var Is=Zi(),Yi=Vi();Ms.inherits(tt,Is);for(Hi=_h(Yi.prototype),Ir=0;Ir<Hi.length;Ir++)zr=Hi[Ir],tt.prototype[zr]||(tt.prototype[zr]=Yi.prototype[zr]);
var Hi,zr,Ir;function tt(e){if(!(this instanceof tt))return new tt(e);Is.call(this,e),Yi.call(this,e),e&&e.readable===!1&&(this.readable=!1),e&&e.writable===!1&&
(this.writable=!1),this.allowHalfOpen=!0,e&&e.allowHalfOpen===!1&&(this.allowHalfOpen=!1),this.once("end",Lh)}Object.defineProperty(tt.prototype,"writableHighWa\
terMark",{enumerable:!1,get:function(){return this._writableState.highWaterMark}});function Lh(){this.allowHalfOpen||this._writableState.ended||Ps.nextTick(Dh,this)}
function Dh(e){e.end()}Object.defineProperty(tt.prototype,"destroyed",{get:function(){return this._readableState===void 0||this._writableState===void 0?!1:this.
_readableState.destroyed&&this._writableState.destroyed},set:function(e){this._readableState===void 0||this._writableState===void 0||(this._readableState.destroyed=
e,this._writableState.destroyed=e)}});tt.prototype._destroy=function(e,t){this.push(null),this.end(),Ps.nextTick(t,e)}});var ji=_(Os=>{"use strict";var Ki=Ia().Buffer,Us=Ki.isEncoding||function(e){switch(e=""+e,e&&e.toLowerCase()){case"hex":case"utf8":case"utf-8":case"ascii":case"\
binary":case"base64":case"ucs2":case"ucs-2":case"utf16le":case"utf-16le":case"raw":return!0;default:return!1}};function Bh(e){if(!e)return"utf8";for(var t;;)switch(e){case"\
utf8":case"utf-8":return"utf8";case"ucs2":case"ucs-2":case"utf16le":case"utf-16le":return"utf16le";case"latin1":case"binary":return"latin1";case"base64":case"as\
cii":case"hex":return e;default:if(t)return;e=(""+e).toLowerCase(),t=!0}}function Fh(e){var t=Bh(e);if(typeof t!="string"&&(Ki.isEncoding===Us||!Us(e)))throw new Error(
"Unknown encoding: "+e);return t||e}Os.StringDecoder=Xa;function Xa(e){this.encoding=Fh(e);var t;switch(this.encoding){case"utf16le":this.text=kh,this.end=Ph,t=
4;break;case"utf8":this.fillLast=Rh,t=4;break;case"base64":this.text=Mh,this.end=Ih,t=3;break;default:this.write=zh,this.end=Uh;return}this.lastNeed=0,this.lastTotal=
0,this.lastChar=Ki.allocUnsafe(t)}Xa.prototype.write=function(e){if(e.length===0)return"";var t,a;if(this.lastNeed){if(t=this.fillLast(e),t===void 0)return"";a=
this.lastNeed,this.lastNeed=0}else a=0;return a<e.length?t?t+this.text(e,a):this.text(e,a):t||""};Xa.prototype.end=Eh;Xa.prototype.text=Th;Xa.prototype.fillLast=
function(e){if(this.lastNeed<=e.length)return e.copy(this.lastChar,this.lastTotal-this.lastNeed,0,this.lastNeed),this.lastChar.toString(this.encoding,0,this.lastTotal);
e.copy(this.lastChar,this.lastTotal-this.lastNeed,0,e.length),this.lastNeed-=e.length};function Ji(e){return e<=127?0:e>>5===6?2:e>>4===14?3:e>>3===30?4:e>>6===
2?-1:-2}function Nh(e,t,a){var r=t.length-1;if(r<a)return 0;var i=Ji(t[r]);return i>=0?(i>0&&(e.lastNeed=i-1),i):--r<a||i===-2?0:(i=Ji(t[r]),i>=0?(i>0&&(e.lastNeed=
i-2),i):--r<a||i===-2?0:(i=Ji(t[r]),i>=0?(i>0&&(i===2?i=0:e.lastNeed=i-3),i):0))}function Sh(e,t,a){if((t[0]&192)!==128)return e.lastNeed=0,"\uFFFD";if(e.lastNeed>
1&&t.length>1){if((t[1]&192)!==128)return e.lastNeed=1,"\uFFFD";if(e.lastNeed>2&&t.length>2&&(t[2]&192)!==128)return e.lastNeed=2,"\uFFFD"}}function Rh(e){var t=this.
lastTotal-this.lastNeed,a=Sh(this,e,t);if(a!==void 0)return a;if(this.lastNeed<=e.length)return e.copy(this.lastChar,t,0,this.lastNeed),this.lastChar.toString(this.
encoding,0,this.lastTotal);e.copy(this.lastChar,t,0,e.length),this.lastNeed-=e.length}function Th(e,t){var a=Nh(this,e,t);if(!this.lastNeed)return e.toString("u\
tf8",t);this.lastTotal=a;var r=e.length-(a-this.lastNeed);return e.copy(this.lastChar,0,r),e.toString("utf8",t,r)}function Eh(e){var t=e&&e.length?this.write(e):
"";return this.lastNeed?t+"\uFFFD":t}function kh(e,t){if((e.length-t)%2===0){var a=e.toString("utf16le",t);if(a){var r=a.charCodeAt(a.length-1);if(r>=55296&&r<=
56319)return this.lastNeed=2,this.lastTotal=4,this.lastChar[0]=e[e.length-2],this.lastChar[1]=e[e.length-1],a.slice(0,-1)}return a}return this.lastNeed=1,this.lastTotal=
2,this.lastChar[0]=e[e.length-1],e.toString("utf16le",t,e.length-1)}function Ph(e){var t=e&&e.length?this.write(e):"";if(this.lastNeed){var a=this.lastTotal-this.
lastNeed;return t+this.lastChar.toString("utf16le",0,a)}return t}function Mh(e,t){var a=(e.length-t)%3;return a===0?e.toString("base64",t):(this.lastNeed=3-a,this.
lastTotal=3,a===1?this.lastChar[0]=e[e.length-1]:(this.lastChar[0]=e[e.length-2],this.lastChar[1]=e[e.length-1]),e.toString("base64",t,e.length-a))}function Ih(e){
var t=e&&e.length?this.write(e):"";return this.lastNeed?t+this.lastChar.toString("base64",0,3-this.lastNeed):t}function zh(e){return e.toString(this.encoding)}function Uh(e){
return e&&e.length?this.write(e):""}});var Zi=_((Gv,js)=>{"use strict";var jt=Ma();js.exports=H;var Oh=ms(),Wa;H.ReadableState=Hs;var Wv=$e("events").EventEmitter,qs=function(e,t){return e.listeners(
t).length},rn=zi(),Ga=Ia().Buffer,Xh=(typeof global<"u"?global:typeof window<"u"?window:typeof self<"u"?self:{}).Uint8Array||function(){};function Wh(e){return Ga.
from(e)}function Gh(e){return Ga.isBuffer(e)||e instanceof Xh}var Qs=Object.create(Yt());Qs.inherits=Zt();var $i=$e("util"),X=void 0;$i&&$i.debuglog?X=$i.debuglog(
"stream"):X=function(){};var qh=Cs(),Vs=qi(),Kt;Qs.inherits(H,rn);var en=["error","close","destroy","pause","resume"];function Qh(e,t,a){if(typeof e.prependListener==
"function")return e.prependListener(t,a);!e._events||!e._events[t]?e.on(t,a):Oh(e._events[t])?e._events[t].unshift(a):e._events[t]=[a,e._events[t]]}function Hs(e,t){
Wa=Wa||Bt(),e=e||{};var a=t instanceof Wa;this.objectMode=!!e.objectMode,a&&(this.objectMode=this.objectMode||!!e.readableObjectMode);var r=e.highWaterMark,i=e.
readableHighWaterMark,s=this.objectMode?16:16*1024;r||r===0?this.highWaterMark=r:a&&(i||i===0)?this.highWaterMark=i:this.highWaterMark=s,this.highWaterMark=Math.
floor(this.highWaterMark),this.buffer=new qh,this.length=0,this.pipes=null,this.pipesCount=0,this.flowing=null,this.ended=!1,this.endEmitted=!1,this.reading=!1,
this.sync=!0,this.needReadable=!1,this.emittedReadable=!1,this.readableListening=!1,this.resumeScheduled=!1,this.destroyed=!1,this.defaultEncoding=e.defaultEncoding||
"utf8",this.awaitDrain=0,this.readingMore=!1,this.decoder=null,this.encoding=null,e.encoding&&(Kt||(Kt=ji().StringDecoder),this.decoder=new Kt(e.encoding),this.
encoding=e.encoding)}function H(e){if(Wa=Wa||Bt(),!(this instanceof H))return new H(e);this._readableState=new Hs(e,this),this.readable=!0,e&&(typeof e.read=="f\
unction"&&(this._read=e.read),typeof e.destroy=="function"&&(this._destroy=e.destroy)),rn.call(this)}Object.defineProperty(H.prototype,"destroyed",{get:function(){
return this._readableState===void 0?!1:this._readableState.destroyed},set:function(e){this._readableState&&(this._readableState.destroyed=e)}});H.prototype.destroy=
Vs.destroy;H.prototype._undestroy=Vs.undestroy;H.prototype._destroy=function(e,t){this.push(null),t(e)};H.prototype.push=function(e,t){var a=this._readableState,
r;return a.objectMode?r=!0:typeof e=="string"&&(t=t||a.defaultEncoding,t!==a.encoding&&(e=Ga.from(e,t),t=""),r=!0),Ys(this,e,t,!1,r)};H.prototype.unshift=function(e){
return Ys(this,e,null,!0,!1)};function Ys(e,t,a,r,i){var s=e._readableState;if(t===null)s.reading=!1,Zh(e,s);else{var l;i||(l=Vh(s,t)),l?e.emit("error",l):s.objectMode||
t&&t.length>0?(typeof t!="string"&&!s.objectMode&&Object.getPrototypeOf(t)!==Ga.prototype&&(t=Wh(t)),r?s.endEmitted?e.emit("error",new Error("stream.unshift() a\
fter end event")):tn(e,s,t,!0):s.ended?e.emit("error",new Error("stream.push() after EOF")):(s.reading=!1,s.decoder&&!a?(t=s.decoder.write(t),s.objectMode||t.length!==
0?tn(e,s,t,!1):Zs(e,s)):tn(e,s,t,!1))):r||(s.reading=!1)}return Hh(s)}function tn(e,t,a,r){t.flowing&&t.length===0&&!t.sync?(e.emit("data",a),e.read(0)):(t.length+=
t.objectMode?1:a.length,r?t.buffer.unshift(a):t.buffer.push(a),t.needReadable&&Ur(e)),Zs(e,t)}function Vh(e,t){var a;return!Gh(t)&&typeof t!="string"&&t!==void 0&&
!e.objectMode&&(a=new TypeError("Invalid non-string/buffer chunk")),a}function Hh(e){return!e.ended&&(e.needReadable||e.length<e.highWaterMark||e.length===0)}H.
prototype.isPaused=function(){return this._readableState.flowing===!1};H.prototype.setEncoding=function(e){return Kt||(Kt=ji().StringDecoder),this._readableState.
decoder=new Kt(e),this._readableState.encoding=e,this};var Xs=8388608;function Yh(e){return e>=Xs?e=Xs:(e--,e|=e>>>1,e|=e>>>2,e|=e>>>4,e|=e>>>8,e|=e>>>16,e++),e}
function Ws(e,t){return e<=0||t.length===0&&t.ended?0:t.objectMode?1:e!==e?t.flowing&&t.length?t.buffer.head.data.length:t.length:(e>t.highWaterMark&&(t.highWaterMark=
Yh(e)),e<=t.length?e:t.ended?t.length:(t.needReadable=!0,0))}H.prototype.read=function(e){X("read",e),e=parseInt(e,10);var t=this._readableState,a=e;if(e!==0&&(t.
emittedReadable=!1),e===0&&t.needReadable&&(t.length>=t.highWaterMark||t.ended))return X("read: emitReadable",t.length,t.ended),t.length===0&&t.ended?an(this):Ur(
this),null;if(e=Ws(e,t),e===0&&t.ended)return t.length===0&&an(this),null;var r=t.needReadable;X("need readable",r),(t.length===0||t.length-e<t.highWaterMark)&&
(r=!0,X("length less than watermark",r)),t.ended||t.reading?(r=!1,X("reading or ended",r)):r&&(X("do read"),t.reading=!0,t.sync=!0,t.length===0&&(t.needReadable=
!0),this._read(t.highWaterMark),t.sync=!1,t.reading||(e=Ws(a,t)));var i;return e>0?i=Js(e,t):i=null,i===null?(t.needReadable=!0,e=0):t.length-=e,t.length===0&&(t.
ended||(t.needReadable=!0),a!==e&&t.ended&&an(this)),i!==null&&this.emit("data",i),i};function Zh(e,t){if(!t.ended){if(t.decoder){var a=t.decoder.end();a&&a.length&&
(t.buffer.push(a),t.length+=t.objectMode?1:a.length)}t.ended=!0,Ur(e)}}function Ur(e){var t=e._readableState;t.needReadable=!1,t.emittedReadable||(X("emitReadab\
le",t.flowing),t.emittedReadable=!0,t.sync?jt.nextTick(Gs,e):Gs(e))}function Gs(e){X("emit readable"),e.emit("readable"),nn(e)}function Zs(e,t){t.readingMore||(t.
readingMore=!0,jt.nextTick(Jh,e,t))}function Jh(e,t){for(var a=t.length;!t.reading&&!t.flowing&&!t.ended&&t.length<t.highWaterMark&&(X("maybeReadMore read 0"),e.
read(0),a!==t.length);)a=t.length;t.readingMore=!1}H.prototype._read=function(e){this.emit("error",new Error("_read() is not implemented"))};H.prototype.pipe=function(e,t){
var a=this,r=this._readableState;switch(r.pipesCount){case 0:r.pipes=e;break;case 1:r.pipes=[r.pipes,e];break;default:r.pipes.push(e);break}r.pipesCount+=1,X("p\
ipe count=%d opts=%j",r.pipesCount,t);var i=(!t||t.end!==!1)&&e!==process.stdout&&e!==process.stderr,s=i?A:g;r.endEmitted?jt.nextTick(s):a.once("end",s),e.on("u\
npipe",l);function l(m,v){X("onunpipe"),m===a&&v&&v.hasUnpiped===!1&&(v.hasUnpiped=!0,o())}function A(){X("onend"),e.end()}var c=Kh(a);e.on("drain",c);var n=!1;
function o(){X("cleanup"),e.removeListener("close",u),e.removeListener("finish",p),e.removeListener("drain",c),e.removeListener("error",h),e.removeListener("unp\
ipe",l),a.removeListener("end",A),a.removeListener("end",g),a.removeListener("data",d),n=!0,r.awaitDrain&&(!e._writableState||e._writableState.needDrain)&&c()}var f=!1;
a.on("data",d);function d(m){X("ondata"),f=!1;var v=e.write(m);v===!1&&!f&&((r.pipesCount===1&&r.pipes===e||r.pipesCount>1&&Ks(r.pipes,e)!==-1)&&!n&&(X("false w\
rite response, pause",r.awaitDrain),r.awaitDrain++,f=!0),a.pause())}function h(m){X("onerror",m),g(),e.removeListener("error",h),qs(e,"error")===0&&e.emit("erro\
r",m)}Qh(e,"error",h);function u(){e.removeListener("finish",p),g()}e.once("close",u);function p(){X("onfinish"),e.removeListener("close",u),g()}e.once("finish",
p);function g(){X("unpipe"),a.unpipe(e)}return e.emit("pipe",a),r.flowing||(X("pipe resume"),a.resume()),e};function Kh(e){return function(){var t=e._readableState;
X("pipeOnDrain",t.awaitDrain),t.awaitDrain&&t.awaitDrain--,t.awaitDrain===0&&qs(e,"data")&&(t.flowing=!0,nn(e))}}H.prototype.unpipe=function(e){var t=this._readableState,
a={hasUnpiped:!1};if(t.pipesCount===0)return this;if(t.pipesCount===1)return e&&e!==t.pipes?this:(e||(e=t.pipes),t.pipes=null,t.pipesCount=0,t.flowing=!1,e&&e.emit(
"unpipe",this,a),this);if(!e){var r=t.pipes,i=t.pipesCount;t.pipes=null,t.pipesCount=0,t.flowing=!1;for(var s=0;s<i;s++)r[s].emit("unpipe",this,{hasUnpiped:!1});
return this}var l=Ks(t.pipes,e);return l===-1?this:(t.pipes.splice(l,1),t.pipesCount-=1,t.pipesCount===1&&(t.pipes=t.pipes[0]),e.emit("unpipe",this,a),this)};H.
prototype.on=function(e,t){var a=rn.prototype.on.call(this,e,t);if(e==="data")this._readableState.flowing!==!1&&this.resume();else if(e==="readable"){var r=this.
_readableState;!r.endEmitted&&!r.readableListening&&(r.readableListening=r.needReadable=!0,r.emittedReadable=!1,r.reading?r.length&&Ur(this):jt.nextTick(jh,this))}
return a};H.prototype.addListener=H.prototype.on;function jh(e){X("readable nexttick read 0"),e.read(0)}H.prototype.resume=function(){var e=this._readableState;
return e.flowing||(X("resume"),e.flowing=!0,$h(this,e)),this};function $h(e,t){t.resumeScheduled||(t.resumeScheduled=!0,jt.nextTick(eu,e,t))}function eu(e,t){t.
reading||(X("resume read 0"),e.read(0)),t.resumeScheduled=!1,t.awaitDrain=0,e.emit("resume"),nn(e),t.flowing&&!t.reading&&e.read(0)}H.prototype.pause=function(){
return X("call pause flowing=%j",this._readableState.flowing),this._readableState.flowing!==!1&&(X("pause"),this._readableState.flowing=!1,this.emit("pause")),this};
function nn(e){var t=e._readableState;for(X("flow",t.flowing);t.flowing&&e.read()!==null;);}H.prototype.wrap=function(e){var t=this,a=this._readableState,r=!1;e.
on("end",function(){if(X("wrapped end"),a.decoder&&!a.ended){var l=a.decoder.end();l&&l.length&&t.push(l)}t.push(null)}),e.on("data",function(l){if(X("wrapped d\
ata"),a.decoder&&(l=a.decoder.write(l)),!(a.objectMode&&l==null)&&!(!a.objectMode&&(!l||!l.length))){var A=t.push(l);A||(r=!0,e.pause())}});for(var i in e)this[i]===
void 0&&typeof e[i]=="function"&&(this[i]=(function(l){return function(){return e[l].apply(e,arguments)}})(i));for(var s=0;s<en.length;s++)e.on(en[s],this.emit.
bind(this,en[s]));return this._read=function(l){X("wrapped _read",l),r&&(r=!1,e.resume())},this};Object.defineProperty(H.prototype,"readableHighWaterMark",{enumerable:!1,
get:function(){return this._readableState.highWaterMark}});H._fromList=Js;function Js(e,t){if(t.length===0)return null;var a;return t.objectMode?a=t.buffer.shift():
!e||e>=t.length?(t.decoder?a=t.buffer.join(""):t.buffer.length===1?a=t.buffer.head.data:a=t.buffer.concat(t.length),t.buffer.clear()):a=tu(e,t.buffer,t.decoder),
a}function tu(e,t,a){var r;return e<t.head.data.length?(r=t.head.data.slice(0,e),t.head.data=t.head.data.slice(e)):e===t.head.data.length?r=t.shift():r=a?au(e,t):
ru(e,t),r}function au(e,t){var a=t.head,r=1,i=a.data;for(e-=i.length;a=a.next;){var s=a.data,l=e>s.length?s.length:e;if(l===s.length?i+=s:i+=s.slice(0,e),e-=l,e===
0){l===s.length?(++r,a.next?t.head=a.next:t.head=t.tail=null):(t.head=a,a.data=s.slice(l));break}++r}return t.length-=r,i}function ru(e,t){var a=Ga.allocUnsafe(
e),r=t.head,i=1;for(r.data.copy(a),e-=r.data.length;r=r.next;){var s=r.data,l=e>s.length?s.length:e;if(s.copy(a,a.length-e,0,l),e-=l,e===0){l===s.length?(++i,r.
next?t.head=r.next:t.head=t.tail=null):(t.head=r,r.data=s.slice(l));break}++i}return t.length-=i,a}function an(e){var t=e._readableState;if(t.length>0)throw new Error(
'"endReadable()" called on non-empty stream');t.endEmitted||(t.ended=!0,jt.nextTick(iu,t,e))}function iu(e,t){!e.endEmitted&&e.length===0&&(e.endEmitted=!0,t.readable=
!1,t.emit("end"))}function Ks(e,t){for(var a=0,r=e.length;a<r;a++)if(e[a]===t)return a;return-1}});var on=_((qv,tl)=>{"use strict";tl.exports=at;var Or=Bt(),el=Object.create(Yt());el.inherits=Zt();el.inherits(at,Or);function nu(e,t){var a=this._transformState;
a.transforming=!1;var r=a.writecb;if(!r)return this.emit("error",new Error("write callback called multiple times"));a.writechunk=null,a.writecb=null,t!=null&&this.
push(t),r(e);var i=this._readableState;i.reading=!1,(i.needReadable||i.length<i.highWaterMark)&&this._read(i.highWaterMark)}function at(e){if(!(this instanceof at))
return new at(e);Or.call(this,e),this._transformState={afterTransform:nu.bind(this),needTransform:!1,transforming:!1,writecb:null,writechunk:null,writeencoding:null},
this._readableState.needReadable=!0,this._readableState.sync=!1,e&&(typeof e.transform=="function"&&(this._transform=e.transform),typeof e.flush=="function"&&(this.
_flush=e.flush)),this.on("prefinish",ou)}function ou(){var e=this;typeof this._flush=="function"?this._flush(function(t,a){$s(e,t,a)}):$s(this,null,null)}at.prototype.
push=function(e,t){return this._transformState.needTransform=!1,Or.prototype.push.call(this,e,t)};at.prototype._transform=function(e,t,a){throw new Error("_tran\
sform() is not implemented")};at.prototype._write=function(e,t,a){var r=this._transformState;if(r.writecb=a,r.writechunk=e,r.writeencoding=t,!r.transforming){var i=this.
_readableState;(r.needTransform||i.needReadable||i.length<i.highWaterMark)&&this._read(i.highWaterMark)}};at.prototype._read=function(e){var t=this._transformState;
t.writechunk!==null&&t.writecb&&!t.transforming?(t.transforming=!0,this._transform(t.writechunk,t.writeencoding,t.afterTransform)):t.needTransform=!0};at.prototype.
_destroy=function(e,t){var a=this;Or.prototype._destroy.call(this,e,function(r){t(r),a.emit("close")})};function $s(e,t,a){if(t)return e.emit("error",t);if(a!=null&&
e.push(a),e._writableState.length)throw new Error("Calling transform done when ws.length != 0");if(e._transformState.transforming)throw new Error("Calling trans\
form done when still transforming");return e.push(null)}});var nl=_((Qv,il)=>{"use strict";il.exports=qa;var al=on(),rl=Object.create(Yt());rl.inherits=Zt();rl.inherits(qa,al);function qa(e){if(!(this instanceof qa))return new qa(
e);al.call(this,e)}qa.prototype._transform=function(e,t,a){a(null,e)}});var sn=_((ce,Xr)=>{var We=$e("stream");process.env.READABLE_STREAM==="disable"&&We?(Xr.exports=We,ce=Xr.exports=We.Readable,ce.Readable=We.Readable,ce.Writable=
We.Writable,ce.Duplex=We.Duplex,ce.Transform=We.Transform,ce.PassThrough=We.PassThrough,ce.Stream=We):(ce=Xr.exports=Zi(),ce.Stream=We||ce,ce.Readable=ce,ce.Writable=
Vi(),ce.Duplex=Bt(),ce.Transform=on(),ce.PassThrough=nl())});var rt=_(Ce=>{"use strict";Ce.base64=!0;Ce.array=!0;Ce.string=!0;Ce.arraybuffer=typeof ArrayBuffer<"u"&&typeof Uint8Array<"u";Ce.nodebuffer=typeof Buffer<"u";Ce.
uint8array=typeof Uint8Array<"u";if(typeof ArrayBuffer>"u")Ce.blob=!1;else{ln=new ArrayBuffer(0);try{Ce.blob=new Blob([ln],{type:"application/zip"}).size===0}catch{
try{ol=self.BlobBuilder||self.WebKitBlobBuilder||self.MozBlobBuilder||self.MSBlobBuilder,An=new ol,An.append(ln),Ce.blob=An.getBlob("application/zip").size===0}catch{
Ce.blob=!1}}}var ln,ol,An;try{Ce.nodestream=!!sn().Readable}catch{Ce.nodestream=!1}});var fn=_(cn=>{"use strict";var su=j(),lu=rt(),Ge="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";cn.encode=function(e){for(var t=[],a,r,i,s,
l,A,c,n=0,o=e.length,f=o,d=su.getTypeOf(e)!=="string";n<e.length;)f=o-n,d?(a=e[n++],r=n<o?e[n++]:0,i=n<o?e[n++]:0):(a=e.charCodeAt(n++),r=n<o?e.charCodeAt(n++):
0,i=n<o?e.charCodeAt(n++):0),s=a>>2,l=(a&3)<<4|r>>4,A=f>1?(r&15)<<2|i>>6:64,c=f>2?i&63:64,t.push(Ge.charAt(s)+Ge.charAt(l)+Ge.charAt(A)+Ge.charAt(c));return t.join(
"")};cn.decode=function(e){var t,a,r,i,s,l,A,c=0,n=0,o="data:";if(e.substr(0,o.length)===o)throw new Error("Invalid base64 input, it looks like a data url.");e=
e.replace(/[^A-Za-z0-9+/=]/g,"");var f=e.length*3/4;if(e.charAt(e.length-1)===Ge.charAt(64)&&f--,e.charAt(e.length-2)===Ge.charAt(64)&&f--,f%1!==0)throw new Error(
"Invalid base64 input, bad content length.");var d;for(lu.uint8array?d=new Uint8Array(f|0):d=new Array(f|0);c<e.length;)i=Ge.indexOf(e.charAt(c++)),s=Ge.indexOf(
e.charAt(c++)),l=Ge.indexOf(e.charAt(c++)),A=Ge.indexOf(e.charAt(c++)),t=i<<2|s>>4,a=(s&15)<<4|l>>2,r=(l&3)<<6|A,d[n++]=t,l!==64&&(d[n++]=a),A!==64&&(d[n++]=r);
return d}});var Qa=_((Yv,sl)=>{"use strict";sl.exports={isNode:typeof Buffer<"u",newBufferFrom:function(e,t){if(Buffer.from&&Buffer.from!==Uint8Array.from)return Buffer.from(
e,t);if(typeof e=="number")throw new Error('The "data" argument must not be a number');return new Buffer(e,t)},allocBuffer:function(e){if(Buffer.alloc)return Buffer.
alloc(e);var t=new Buffer(e);return t.fill(0),t},isBuffer:function(e){return Buffer.isBuffer(e)},isStream:function(e){return e&&typeof e.on=="function"&&typeof e.
pause=="function"&&typeof e.resume=="function"}}});var fl=_((Zv,cl)=>{"use strict";var ll=global.MutationObserver||global.WebKitMutationObserver,$t;process.browser?ll?(dn=0,Al=new ll(Va),hn=global.document.createTextNode(
""),Al.observe(hn,{characterData:!0}),$t=function(){hn.data=dn=++dn%2}):!global.setImmediate&&typeof global.MessageChannel<"u"?(un=new global.MessageChannel,un.
port1.onmessage=Va,$t=function(){un.port2.postMessage(0)}):"document"in global&&"onreadystatechange"in global.document.createElement("script")?$t=function(){var e=global.
document.createElement("script");e.onreadystatechange=function(){Va(),e.onreadystatechange=null,e.parentNode.removeChild(e),e=null},global.document.documentElement.
appendChild(e)}:$t=function(){setTimeout(Va,0)}:$t=function(){process.nextTick(Va)};var dn,Al,hn,un,pn,Ha=[];function Va(){pn=!0;for(var e,t,a=Ha.length;a;){for(t=
Ha,Ha=[],e=-1;++e<a;)t[e]();a=Ha.length}pn=!1}cl.exports=Au;function Au(e){Ha.push(e)===1&&!pn&&$t()}});var vl=_((Jv,ml)=>{"use strict";var dl=fl();function ea(){}var pe={},hl=["REJECTED"],gn=["FULFILLED"],ul=["PENDING"];process.browser||(Ya=["UNHANDLED"]);var Ya;
ml.exports=dt;function dt(e){if(typeof e!="function")throw new TypeError("resolver must be a function");this.state=ul,this.queue=[],this.outcome=void 0,process.
browser||(this.handled=Ya),e!==ea&&pl(this,e)}dt.prototype.finally=function(e){if(typeof e!="function")return this;var t=this.constructor;return this.then(a,r);
function a(i){function s(){return i}return t.resolve(e()).then(s)}function r(i){function s(){throw i}return t.resolve(e()).then(s)}};dt.prototype.catch=function(e){
return this.then(null,e)};dt.prototype.then=function(e,t){if(typeof e!="function"&&this.state===gn||typeof t!="function"&&this.state===hl)return this;var a=new this.
constructor(ea);if(process.browser||this.handled===Ya&&(this.handled=null),this.state!==ul){var r=this.state===gn?e:t;mn(a,r,this.outcome)}else this.queue.push(
new Za(a,e,t));return a};function Za(e,t,a){this.promise=e,typeof t=="function"&&(this.onFulfilled=t,this.callFulfilled=this.otherCallFulfilled),typeof a=="func\
tion"&&(this.onRejected=a,this.callRejected=this.otherCallRejected)}Za.prototype.callFulfilled=function(e){pe.resolve(this.promise,e)};Za.prototype.otherCallFulfilled=
function(e){mn(this.promise,this.onFulfilled,e)};Za.prototype.callRejected=function(e){pe.reject(this.promise,e)};Za.prototype.otherCallRejected=function(e){mn(
this.promise,this.onRejected,e)};function mn(e,t,a){dl(function(){var r;try{r=t(a)}catch(i){return pe.reject(e,i)}r===e?pe.reject(e,new TypeError("Cannot resolv\
e promise with itself")):pe.resolve(e,r)})}pe.resolve=function(e,t){var a=gl(cu,t);if(a.status==="error")return pe.reject(e,a.value);var r=a.value;if(r)pl(e,r);else{
e.state=gn,e.outcome=t;for(var i=-1,s=e.queue.length;++i<s;)e.queue[i].callFulfilled(t)}return e};pe.reject=function(e,t){e.state=hl,e.outcome=t,process.browser||
e.handled===Ya&&dl(function(){e.handled===Ya&&process.emit("unhandledRejection",t,e)});for(var a=-1,r=e.queue.length;++a<r;)e.queue[a].callRejected(t);return e};
function cu(e){var t=e&&e.then;if(e&&(typeof e=="object"||typeof e=="function")&&typeof t=="function")return function(){t.apply(e,arguments)}}function pl(e,t){var a=!1;
function r(A){a||(a=!0,pe.reject(e,A))}function i(A){a||(a=!0,pe.resolve(e,A))}function s(){t(i,r)}var l=gl(s);l.status==="error"&&r(l.value)}function gl(e,t){var a={};
try{a.value=e(t),a.status="success"}catch(r){a.status="error",a.value=r}return a}dt.resolve=fu;function fu(e){return e instanceof this?e:pe.resolve(new this(ea),
e)}dt.reject=du;function du(e){var t=new this(ea);return pe.reject(t,e)}dt.all=hu;function hu(e){var t=this;if(Object.prototype.toString.call(e)!=="[object Arra\
y]")return this.reject(new TypeError("must be an array"));var a=e.length,r=!1;if(!a)return this.resolve([]);for(var i=new Array(a),s=0,l=-1,A=new this(ea);++l<a;)
c(e[l],l);return A;function c(n,o){t.resolve(n).then(f,function(d){r||(r=!0,pe.reject(A,d))});function f(d){i[o]=d,++s===a&&!r&&(r=!0,pe.resolve(A,i))}}}dt.race=
uu;function uu(e){var t=this;if(Object.prototype.toString.call(e)!=="[object Array]")return this.reject(new TypeError("must be an array"));var a=e.length,r=!1;if(!a)
return this.resolve([]);for(var i=-1,s=new this(ea);++i<a;)l(e[i]);return s;function l(A){t.resolve(A).then(function(c){r||(r=!0,pe.resolve(s,c))},function(c){r||
(r=!0,pe.reject(s,c))})}}});var ta=_((Kv,xl)=>{"use strict";var vn=null;typeof Promise<"u"?vn=Promise:vn=vl();xl.exports={Promise:vn}});var bl=_(yl=>{(function(e,t){"use strict";if(e.setImmediate)return;var a=1,r={},i=!1,s=e.document,l;function A(v){typeof v!="function"&&(v=new Function(""+v));for(var x=new Array(
arguments.length-1),b=0;b<x.length;b++)x[b]=arguments[b+1];var y={callback:v,args:x};return r[a]=y,l(a),a++}function c(v){delete r[v]}function n(v){var x=v.callback,
b=v.args;switch(b.length){case 0:x();break;case 1:x(b[0]);break;case 2:x(b[0],b[1]);break;case 3:x(b[0],b[1],b[2]);break;default:x.apply(t,b);break}}function o(v){
if(i)setTimeout(o,0,v);else{var x=r[v];if(x){i=!0;try{n(x)}finally{c(v),i=!1}}}}function f(){l=function(v){process.nextTick(function(){o(v)})}}function d(){if(e.
postMessage&&!e.importScripts){var v=!0,x=e.onmessage;return e.onmessage=function(){v=!1},e.postMessage("","*"),e.onmessage=x,v}}function h(){var v="setImmediat\
e$"+Math.random()+"$",x=function(b){b.source===e&&typeof b.data=="string"&&b.data.indexOf(v)===0&&o(+b.data.slice(v.length))};e.addEventListener?e.addEventListener(
"message",x,!1):e.attachEvent("onmessage",x),l=function(b){e.postMessage(v+b,"*")}}function u(){var v=new MessageChannel;v.port1.onmessage=function(x){var b=x.data;
o(b)},l=function(x){v.port2.postMessage(x)}}function p(){var v=s.documentElement;l=function(x){var b=s.createElement("script");b.onreadystatechange=function(){o(
x),b.onreadystatechange=null,v.removeChild(b),b=null},v.appendChild(b)}}function g(){l=function(v){setTimeout(o,0,v)}}var m=Object.getPrototypeOf&&Object.getPrototypeOf(
e);m=m&&m.setTimeout?m:e,{}.toString.call(e.process)==="[object process]"?f():d()?h():e.MessageChannel?u():s&&"onreadystatechange"in s.createElement("script")?p():
g(),m.setImmediate=A,m.clearImmediate=c})(typeof self>"u"?typeof global>"u"?yl:global:self)});var j=_(ie=>{"use strict";var ht=rt(),pu=fn(),aa=Qa(),xn=ta();bl();function gu(e){var t=null;return ht.uint8array?t=new Uint8Array(e.length):t=new Array(e.length),
Gr(e,t)}ie.newBlob=function(e,t){ie.checkSupport("blob");try{return new Blob([e],{type:t})}catch{try{var a=self.BlobBuilder||self.WebKitBlobBuilder||self.MozBlobBuilder||
self.MSBlobBuilder,r=new a;return r.append(e),r.getBlob(t)}catch{throw new Error("Bug : can't construct the Blob.")}}};function Ja(e){return e}function Gr(e,t){
for(var a=0;a<e.length;++a)t[a]=e.charCodeAt(a)&255;return t}var Wr={stringifyByChunk:function(e,t,a){var r=[],i=0,s=e.length;if(s<=a)return String.fromCharCode.
apply(null,e);for(;i<s;)t==="array"||t==="nodebuffer"?r.push(String.fromCharCode.apply(null,e.slice(i,Math.min(i+a,s)))):r.push(String.fromCharCode.apply(null,e.
subarray(i,Math.min(i+a,s)))),i+=a;return r.join("")},stringifyByChar:function(e){for(var t="",a=0;a<e.length;a++)t+=String.fromCharCode(e[a]);return t},applyCanBeUsed:{
uint8array:(function(){try{return ht.uint8array&&String.fromCharCode.apply(null,new Uint8Array(1)).length===1}catch{return!1}})(),nodebuffer:(function(){try{return ht.
nodebuffer&&String.fromCharCode.apply(null,aa.allocBuffer(1)).length===1}catch{return!1}})()}};function Ka(e){var t=65536,a=ie.getTypeOf(e),r=!0;if(a==="uint8ar\
ray"?r=Wr.applyCanBeUsed.uint8array:a==="nodebuffer"&&(r=Wr.applyCanBeUsed.nodebuffer),r)for(;t>1;)try{return Wr.stringifyByChunk(e,a,t)}catch{t=Math.floor(t/2)}
return Wr.stringifyByChar(e)}ie.applyFromCharCode=Ka;function qr(e,t){for(var a=0;a<e.length;a++)t[a]=e[a];return t}var ut={};ut.string={string:Ja,array:function(e){
return Gr(e,new Array(e.length))},arraybuffer:function(e){return ut.string.uint8array(e).buffer},uint8array:function(e){return Gr(e,new Uint8Array(e.length))},nodebuffer:function(e){
return Gr(e,aa.allocBuffer(e.length))}};ut.array={string:Ka,array:Ja,arraybuffer:function(e){return new Uint8Array(e).buffer},uint8array:function(e){return new Uint8Array(
e)},nodebuffer:function(e){return aa.newBufferFrom(e)}};ut.arraybuffer={string:function(e){return Ka(new Uint8Array(e))},array:function(e){return qr(new Uint8Array(
e),new Array(e.byteLength))},arraybuffer:Ja,uint8array:function(e){return new Uint8Array(e)},nodebuffer:function(e){return aa.newBufferFrom(new Uint8Array(e))}};
ut.uint8array={string:Ka,array:function(e){return qr(e,new Array(e.length))},arraybuffer:function(e){return e.buffer},uint8array:Ja,nodebuffer:function(e){return aa.
newBufferFrom(e)}};ut.nodebuffer={string:Ka,array:function(e){return qr(e,new Array(e.length))},arraybuffer:function(e){return ut.nodebuffer.uint8array(e).buffer},
uint8array:function(e){return qr(e,new Uint8Array(e.length))},nodebuffer:Ja};ie.transformTo=function(e,t){if(t||(t=""),!e)return t;ie.checkSupport(e);var a=ie.getTypeOf(
t),r=ut[a][e](t);return r};ie.resolve=function(e){for(var t=e.split("/"),a=[],r=0;r<t.length;r++){var i=t[r];i==="."||i===""&&r!==0&&r!==t.length-1||(i===".."?a.
pop():a.push(i))}return a.join("/")};ie.getTypeOf=function(e){if(typeof e=="string")return"string";if(Object.prototype.toString.call(e)==="[object Array]")return"\
array";if(ht.nodebuffer&&aa.isBuffer(e))return"nodebuffer";if(ht.uint8array&&e instanceof Uint8Array)return"uint8array";if(ht.arraybuffer&&e instanceof ArrayBuffer)
return"arraybuffer"};ie.checkSupport=function(e){var t=ht[e.toLowerCase()];if(!t)throw new Error(e+" is not supported by this platform")};ie.MAX_VALUE_16BITS=65535;
ie.MAX_VALUE_32BITS=-1;ie.pretty=function(e){var t="",a,r;for(r=0;r<(e||"").length;r++)a=e.charCodeAt(r),t+="\\x"+(a<16?"0":"")+a.toString(16).toUpperCase();return t};
ie.delay=function(e,t,a){setImmediate(function(){e.apply(a||null,t||[])})};ie.inherits=function(e,t){var a=function(){};a.prototype=t.prototype,e.prototype=new a};
ie.extend=function(){var e={},t,a;for(t=0;t<arguments.length;t++)for(a in arguments[t])Object.prototype.hasOwnProperty.call(arguments[t],a)&&typeof e[a]>"u"&&(e[a]=
arguments[t][a]);return e};ie.prepareContent=function(e,t,a,r,i){var s=xn.Promise.resolve(t).then(function(l){var A=ht.blob&&(l instanceof Blob||["[object File]",
"[object Blob]"].indexOf(Object.prototype.toString.call(l))!==-1);return A&&typeof FileReader<"u"?new xn.Promise(function(c,n){var o=new FileReader;o.onload=function(f){
c(f.target.result)},o.onerror=function(f){n(f.target.error)},o.readAsArrayBuffer(l)}):l});return s.then(function(l){var A=ie.getTypeOf(l);return A?(A==="arraybu\
ffer"?l=ie.transformTo("uint8array",l):A==="string"&&(i?l=pu.decode(l):a&&r!==!0&&(l=gu(l))),l):xn.Promise.reject(new Error("Can't read the data of '"+e+"'. Is \
it in a supported JavaScript type (String, Blob, ArrayBuffer, etc) ?"))})}});var _e=_((ex,Cl)=>{"use strict";function wl(e){this.name=e||"default",this.streamInfo={},this.generatedError=null,this.extraStreamInfo={},this.isPaused=!0,this.
isFinished=!1,this.isLocked=!1,this._listeners={data:[],end:[],error:[]},this.previous=null}wl.prototype={push:function(e){this.emit("data",e)},end:function(){if(this.
isFinished)return!1;this.flush();try{this.emit("end"),this.cleanUp(),this.isFinished=!0}catch(e){this.emit("error",e)}return!0},error:function(e){return this.isFinished?
!1:(this.isPaused?this.generatedError=e:(this.isFinished=!0,this.emit("error",e),this.previous&&this.previous.error(e),this.cleanUp()),!0)},on:function(e,t){return this.
_listeners[e].push(t),this},cleanUp:function(){this.streamInfo=this.generatedError=this.extraStreamInfo=null,this._listeners=[]},emit:function(e,t){if(this._listeners[e])
for(var a=0;a<this._listeners[e].length;a++)this._listeners[e][a].call(this,t)},pipe:function(e){return e.registerPrevious(this)},registerPrevious:function(e){if(this.
isLocked)throw new Error("The stream '"+this+"' has already been used.");this.streamInfo=e.streamInfo,this.mergeStreamInfo(),this.previous=e;var t=this;return e.
on("data",function(a){t.processChunk(a)}),e.on("end",function(){t.end()}),e.on("error",function(a){t.error(a)}),this},pause:function(){return this.isPaused||this.
isFinished?!1:(this.isPaused=!0,this.previous&&this.previous.pause(),!0)},resume:function(){if(!this.isPaused||this.isFinished)return!1;this.isPaused=!1;var e=!1;
return this.generatedError&&(this.error(this.generatedError),e=!0),this.previous&&this.previous.resume(),!e},flush:function(){},processChunk:function(e){this.push(
e)},withStreamInfo:function(e,t){return this.extraStreamInfo[e]=t,this.mergeStreamInfo(),this},mergeStreamInfo:function(){for(var e in this.extraStreamInfo)Object.
prototype.hasOwnProperty.call(this.extraStreamInfo,e)&&(this.streamInfo[e]=this.extraStreamInfo[e])},lock:function(){if(this.isLocked)throw new Error("The strea\
m '"+this+"' has already been used.");this.isLocked=!0,this.previous&&this.previous.lock()},toString:function(){var e="Worker "+this.name;return this.previous?this.
previous+" -> "+e:e}};Cl.exports=wl});var ia=_(pt=>{"use strict";var ra=j(),Ft=rt(),mu=Qa(),Qr=_e(),ja=new Array(256);for(it=0;it<256;it++)ja[it]=it>=252?6:it>=248?5:it>=240?4:it>=224?3:it>=192?2:1;
var it;ja[254]=ja[254]=1;var vu=function(e){var t,a,r,i,s,l=e.length,A=0;for(i=0;i<l;i++)a=e.charCodeAt(i),(a&64512)===55296&&i+1<l&&(r=e.charCodeAt(i+1),(r&64512)===
56320&&(a=65536+(a-55296<<10)+(r-56320),i++)),A+=a<128?1:a<2048?2:a<65536?3:4;for(Ft.uint8array?t=new Uint8Array(A):t=new Array(A),s=0,i=0;s<A;i++)a=e.charCodeAt(
i),(a&64512)===55296&&i+1<l&&(r=e.charCodeAt(i+1),(r&64512)===56320&&(a=65536+(a-55296<<10)+(r-56320),i++)),a<128?t[s++]=a:a<2048?(t[s++]=192|a>>>6,t[s++]=128|a&
63):a<65536?(t[s++]=224|a>>>12,t[s++]=128|a>>>6&63,t[s++]=128|a&63):(t[s++]=240|a>>>18,t[s++]=128|a>>>12&63,t[s++]=128|a>>>6&63,t[s++]=128|a&63);return t},xu=function(e,t){
var a;for(t=t||e.length,t>e.length&&(t=e.length),a=t-1;a>=0&&(e[a]&192)===128;)a--;return a<0||a===0?t:a+ja[e[a]]>t?a:t},yu=function(e){var t,a,r,i,s=e.length,l=new Array(
s*2);for(a=0,t=0;t<s;){if(r=e[t++],r<128){l[a++]=r;continue}if(i=ja[r],i>4){l[a++]=65533,t+=i-1;continue}for(r&=i===2?31:i===3?15:7;i>1&&t<s;)r=r<<6|e[t++]&63,i--;
if(i>1){l[a++]=65533;continue}r<65536?l[a++]=r:(r-=65536,l[a++]=55296|r>>10&1023,l[a++]=56320|r&1023)}return l.length!==a&&(l.subarray?l=l.subarray(0,a):l.length=
a),ra.applyFromCharCode(l)};pt.utf8encode=function(t){return Ft.nodebuffer?mu.newBufferFrom(t,"utf-8"):vu(t)};pt.utf8decode=function(t){return Ft.nodebuffer?ra.
transformTo("nodebuffer",t).toString("utf-8"):(t=ra.transformTo(Ft.uint8array?"uint8array":"array",t),yu(t))};function Vr(){Qr.call(this,"utf-8 decode"),this.leftOver=
null}ra.inherits(Vr,Qr);Vr.prototype.processChunk=function(e){var t=ra.transformTo(Ft.uint8array?"uint8array":"array",e.data);if(this.leftOver&&this.leftOver.length){
if(Ft.uint8array){var a=t;t=new Uint8Array(a.length+this.leftOver.length),t.set(this.leftOver,0),t.set(a,this.leftOver.length)}else t=this.leftOver.concat(t);this.
leftOver=null}var r=xu(t),i=t;r!==t.length&&(Ft.uint8array?(i=t.subarray(0,r),this.leftOver=t.subarray(r,t.length)):(i=t.slice(0,r),this.leftOver=t.slice(r,t.length))),
this.push({data:pt.utf8decode(i),meta:e.meta})};Vr.prototype.flush=function(){this.leftOver&&this.leftOver.length&&(this.push({data:pt.utf8decode(this.leftOver),
meta:{}}),this.leftOver=null)};pt.Utf8DecodeWorker=Vr;function yn(){Qr.call(this,"utf-8 encode")}ra.inherits(yn,Qr);yn.prototype.processChunk=function(e){this.push(
{data:pt.utf8encode(e.data),meta:e.meta})};pt.Utf8EncodeWorker=yn});var Bl=_((ax,Dl)=>{"use strict";var _l=_e(),Ll=j();function bn(e){_l.call(this,"ConvertWorker to "+e),this.destType=e}Ll.inherits(bn,_l);bn.prototype.processChunk=
function(e){this.push({data:Ll.transformTo(this.destType,e.data),meta:e.meta})};Dl.exports=bn});var Sl=_((rx,Nl)=>{"use strict";var Fl=sn().Readable,bu=j();bu.inherits(wn,Fl);function wn(e,t,a){Fl.call(this,t),this._helper=e;var r=this;e.on("data",function(i,s){
r.push(i)||r._helper.pause(),a&&a(s)}).on("error",function(i){r.emit("error",i)}).on("end",function(){r.push(null)})}wn.prototype._read=function(){this._helper.
resume()};Nl.exports=wn});var Cn=_((ix,El)=>{"use strict";var Nt=j(),wu=Bl(),Cu=_e(),_u=fn(),Lu=rt(),Du=ta(),Rl=null;if(Lu.nodestream)try{Rl=Sl()}catch{}function Bu(e,t,a){switch(e){case"\
blob":return Nt.newBlob(Nt.transformTo("arraybuffer",t),a);case"base64":return _u.encode(t);default:return Nt.transformTo(e,t)}}function Fu(e,t){var a,r=0,i=null,
s=0;for(a=0;a<t.length;a++)s+=t[a].length;switch(e){case"string":return t.join("");case"array":return Array.prototype.concat.apply([],t);case"uint8array":for(i=
new Uint8Array(s),a=0;a<t.length;a++)i.set(t[a],r),r+=t[a].length;return i;case"nodebuffer":return Buffer.concat(t);default:throw new Error("concat : unsupporte\
d type '"+e+"'")}}function Nu(e,t){return new Du.Promise(function(a,r){var i=[],s=e._internalType,l=e._outputType,A=e._mimeType;e.on("data",function(c,n){i.push(
c),t&&t(n)}).on("error",function(c){i=[],r(c)}).on("end",function(){try{var c=Bu(l,Fu(s,i),A);a(c)}catch(n){r(n)}i=[]}).resume()})}function Tl(e,t,a){var r=t;switch(t){case"\
blob":case"arraybuffer":r="uint8array";break;case"base64":r="string";break}try{this._internalType=r,this._outputType=t,this._mimeType=a,Nt.checkSupport(r),this.
_worker=e.pipe(new wu(r)),e.lock()}catch(i){this._worker=new Cu("error"),this._worker.error(i)}}Tl.prototype={accumulate:function(e){return Nu(this,e)},on:function(e,t){
var a=this;return e==="data"?this._worker.on(e,function(r){t.call(a,r.data,r.meta)}):this._worker.on(e,function(){Nt.delay(t,arguments,a)}),this},resume:function(){
return Nt.delay(this._worker.resume,[],this._worker),this},pause:function(){return this._worker.pause(),this},toNodejsStream:function(e){if(Nt.checkSupport("nod\
estream"),this._outputType!=="nodebuffer")throw new Error(this._outputType+" is not supported by this method");return new Rl(this,{objectMode:this._outputType!==
"nodebuffer"},e)}};El.exports=Tl});var _n=_(Me=>{"use strict";Me.base64=!1;Me.binary=!1;Me.dir=!1;Me.createFolders=!0;Me.date=null;Me.compression=null;Me.compressionOptions=null;Me.comment=null;Me.
unixPermissions=null;Me.dosPermissions=null});var Ln=_((ox,kl)=>{"use strict";var Hr=j(),Yr=_e(),Su=16*1024;function na(e){Yr.call(this,"DataWorker");var t=this;this.dataIsReady=!1,this.index=0,this.max=0,this.
data=null,this.type="",this._tickScheduled=!1,e.then(function(a){t.dataIsReady=!0,t.data=a,t.max=a&&a.length||0,t.type=Hr.getTypeOf(a),t.isPaused||t._tickAndRepeat()},
function(a){t.error(a)})}Hr.inherits(na,Yr);na.prototype.cleanUp=function(){Yr.prototype.cleanUp.call(this),this.data=null};na.prototype.resume=function(){return Yr.
prototype.resume.call(this)?(!this._tickScheduled&&this.dataIsReady&&(this._tickScheduled=!0,Hr.delay(this._tickAndRepeat,[],this)),!0):!1};na.prototype._tickAndRepeat=
function(){this._tickScheduled=!1,!(this.isPaused||this.isFinished)&&(this._tick(),this.isFinished||(Hr.delay(this._tickAndRepeat,[],this),this._tickScheduled=!0))};
na.prototype._tick=function(){if(this.isPaused||this.isFinished)return!1;var e=Su,t=null,a=Math.min(this.max,this.index+e);if(this.index>=this.max)return this.end();
switch(this.type){case"string":t=this.data.substring(this.index,a);break;case"uint8array":t=this.data.subarray(this.index,a);break;case"array":case"nodebuffer":
t=this.data.slice(this.index,a);break}return this.index=a,this.push({data:t,meta:{percent:this.max?this.index/this.max*100:0}})};kl.exports=na});var $a=_((sx,Ml)=>{"use strict";var Ru=j();function Tu(){for(var e,t=[],a=0;a<256;a++){e=a;for(var r=0;r<8;r++)e=e&1?3988292384^e>>>1:e>>>1;t[a]=e}return t}var Pl=Tu();
function Eu(e,t,a,r){var i=Pl,s=r+a;e=e^-1;for(var l=r;l<s;l++)e=e>>>8^i[(e^t[l])&255];return e^-1}function ku(e,t,a,r){var i=Pl,s=r+a;e=e^-1;for(var l=r;l<s;l++)
e=e>>>8^i[(e^t.charCodeAt(l))&255];return e^-1}Ml.exports=function(t,a){if(typeof t>"u"||!t.length)return 0;var r=Ru.getTypeOf(t)!=="string";return r?Eu(a|0,t,t.
length,0):ku(a|0,t,t.length,0)}});var Bn=_((lx,zl)=>{"use strict";var Il=_e(),Pu=$a(),Mu=j();function Dn(){Il.call(this,"Crc32Probe"),this.withStreamInfo("crc32",0)}Mu.inherits(Dn,Il);Dn.prototype.
processChunk=function(e){this.streamInfo.crc32=Pu(e.data,this.streamInfo.crc32||0),this.push(e)};zl.exports=Dn});var Ol=_((Ax,Ul)=>{"use strict";var Iu=j(),Fn=_e();function Nn(e){Fn.call(this,"DataLengthProbe for "+e),this.propName=e,this.withStreamInfo(e,0)}Iu.inherits(Nn,
Fn);Nn.prototype.processChunk=function(e){if(e){var t=this.streamInfo[this.propName]||0;this.streamInfo[this.propName]=t+e.data.length}Fn.prototype.processChunk.
call(this,e)};Ul.exports=Nn});var Zr=_((cx,Gl)=>{"use strict";var Xl=ta(),Wl=Ln(),zu=Bn(),Sn=Ol();function Rn(e,t,a,r,i){this.compressedSize=e,this.uncompressedSize=t,this.crc32=a,this.compression=
r,this.compressedContent=i}Rn.prototype={getContentWorker:function(){var e=new Wl(Xl.Promise.resolve(this.compressedContent)).pipe(this.compression.uncompressWorker()).
pipe(new Sn("data_length")),t=this;return e.on("end",function(){if(this.streamInfo.data_length!==t.uncompressedSize)throw new Error("Bug : uncompressed data siz\
e mismatch")}),e},getCompressedWorker:function(){return new Wl(Xl.Promise.resolve(this.compressedContent)).withStreamInfo("compressedSize",this.compressedSize).
withStreamInfo("uncompressedSize",this.uncompressedSize).withStreamInfo("crc32",this.crc32).withStreamInfo("compression",this.compression)}};Rn.createWorkerFrom=
function(e,t,a){return e.pipe(new zu).pipe(new Sn("uncompressedSize")).pipe(t.compressWorker(a)).pipe(new Sn("compressedSize")).withStreamInfo("compression",t)};
Gl.exports=Rn});var Hl=_((fx,Vl)=>{"use strict";var Uu=Cn(),Ou=Ln(),Tn=ia(),En=Zr(),ql=_e(),kn=function(e,t,a){this.name=e,this.dir=a.dir,this.date=a.date,this.comment=a.comment,
this.unixPermissions=a.unixPermissions,this.dosPermissions=a.dosPermissions,this._data=t,this._dataBinary=a.binary,this.options={compression:a.compression,compressionOptions:a.
compressionOptions}};kn.prototype={internalStream:function(e){var t=null,a="string";try{if(!e)throw new Error("No output type specified.");a=e.toLowerCase();var r=a===
"string"||a==="text";(a==="binarystring"||a==="text")&&(a="string"),t=this._decompressWorker();var i=!this._dataBinary;i&&!r&&(t=t.pipe(new Tn.Utf8EncodeWorker)),
!i&&r&&(t=t.pipe(new Tn.Utf8DecodeWorker))}catch(s){t=new ql("error"),t.error(s)}return new Uu(t,a,"")},async:function(e,t){return this.internalStream(e).accumulate(
t)},nodeStream:function(e,t){return this.internalStream(e||"nodebuffer").toNodejsStream(t)},_compressWorker:function(e,t){if(this._data instanceof En&&this._data.
compression.magic===e.magic)return this._data.getCompressedWorker();var a=this._decompressWorker();return this._dataBinary||(a=a.pipe(new Tn.Utf8EncodeWorker)),
En.createWorkerFrom(a,e,t)},_decompressWorker:function(){return this._data instanceof En?this._data.getContentWorker():this._data instanceof ql?this._data:new Ou(
this._data)}};var Ql=["asText","asBinary","asNodeBuffer","asUint8Array","asArrayBuffer"],Xu=function(){throw new Error("This method has been removed in JSZip 3.\
0, please check the upgrade guide.")};for(Jr=0;Jr<Ql.length;Jr++)kn.prototype[Ql[Jr]]=Xu;var Jr;Vl.exports=kn});var nt=_(ge=>{"use strict";var Wu=typeof Uint8Array<"u"&&typeof Uint16Array<"u"&&typeof Int32Array<"u";function Gu(e,t){return Object.prototype.hasOwnProperty.call(
e,t)}ge.assign=function(e){for(var t=Array.prototype.slice.call(arguments,1);t.length;){var a=t.shift();if(a){if(typeof a!="object")throw new TypeError(a+"must \
be non-object");for(var r in a)Gu(a,r)&&(e[r]=a[r])}}return e};ge.shrinkBuf=function(e,t){return e.length===t?e:e.subarray?e.subarray(0,t):(e.length=t,e)};var qu={
arraySet:function(e,t,a,r,i){if(t.subarray&&e.subarray){e.set(t.subarray(a,a+r),i);return}for(var s=0;s<r;s++)e[i+s]=t[a+s]},flattenChunks:function(e){var t,a,r,
i,s,l;for(r=0,t=0,a=e.length;t<a;t++)r+=e[t].length;for(l=new Uint8Array(r),i=0,t=0,a=e.length;t<a;t++)s=e[t],l.set(s,i),i+=s.length;return l}},Qu={arraySet:function(e,t,a,r,i){
for(var s=0;s<r;s++)e[i+s]=t[a+s]},flattenChunks:function(e){return[].concat.apply([],e)}};ge.setTyped=function(e){e?(ge.Buf8=Uint8Array,ge.Buf16=Uint16Array,ge.
Buf32=Int32Array,ge.assign(ge,qu)):(ge.Buf8=Array,ge.Buf16=Array,ge.Buf32=Array,ge.assign(ge,Qu))};ge.setTyped(Wu)});var gA=_(la=>{"use strict";var Vu=nt(),Hu=4,Yl=0,Zl=1,Yu=2;function sa(e){for(var t=e.length;--t>=0;)e[t]=0}var Zu=0,tA=1,Ju=2,Ku=3,ju=258,Xn=29,nr=256,tr=nr+1+
Xn,oa=30,Wn=19,aA=2*tr+1,St=15,Pn=16,$u=7,Gn=256,rA=16,iA=17,nA=18,Un=[0,0,0,0,0,0,0,0,1,1,1,1,2,2,2,2,3,3,3,3,4,4,4,4,5,5,5,5,0],Kr=[0,0,0,0,1,1,2,2,3,3,4,4,5,
5,6,6,7,7,8,8,9,9,10,10,11,11,12,12,13,13],ep=[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,3,7],oA=[16,17,18,0,8,7,9,6,10,5,11,4,12,3,13,2,14,1,15],tp=512,ot=new Array((tr+
2)*2);sa(ot);var er=new Array(oa*2);sa(er);var ar=new Array(tp);sa(ar);var rr=new Array(ju-Ku+1);sa(rr);var qn=new Array(Xn);sa(qn);var jr=new Array(oa);sa(jr);
function Mn(e,t,a,r,i){this.static_tree=e,this.extra_bits=t,this.extra_base=a,this.elems=r,this.max_length=i,this.has_stree=e&&e.length}var sA,lA,AA;function In(e,t){
this.dyn_tree=e,this.max_code=0,this.stat_desc=t}function cA(e){return e<256?ar[e]:ar[256+(e>>>7)]}function ir(e,t){e.pending_buf[e.pending++]=t&255,e.pending_buf[e.
pending++]=t>>>8&255}function xe(e,t,a){e.bi_valid>Pn-a?(e.bi_buf|=t<<e.bi_valid&65535,ir(e,e.bi_buf),e.bi_buf=t>>Pn-e.bi_valid,e.bi_valid+=a-Pn):(e.bi_buf|=t<<
e.bi_valid&65535,e.bi_valid+=a)}function qe(e,t,a){xe(e,a[t*2],a[t*2+1])}function fA(e,t){var a=0;do a|=e&1,e>>>=1,a<<=1;while(--t>0);return a>>>1}function ap(e){
e.bi_valid===16?(ir(e,e.bi_buf),e.bi_buf=0,e.bi_valid=0):e.bi_valid>=8&&(e.pending_buf[e.pending++]=e.bi_buf&255,e.bi_buf>>=8,e.bi_valid-=8)}function rp(e,t){var a=t.
dyn_tree,r=t.max_code,i=t.stat_desc.static_tree,s=t.stat_desc.has_stree,l=t.stat_desc.extra_bits,A=t.stat_desc.extra_base,c=t.stat_desc.max_length,n,o,f,d,h,u,p=0;
for(d=0;d<=St;d++)e.bl_count[d]=0;for(a[e.heap[e.heap_max]*2+1]=0,n=e.heap_max+1;n<aA;n++)o=e.heap[n],d=a[a[o*2+1]*2+1]+1,d>c&&(d=c,p++),a[o*2+1]=d,!(o>r)&&(e.bl_count[d]++,
h=0,o>=A&&(h=l[o-A]),u=a[o*2],e.opt_len+=u*(d+h),s&&(e.static_len+=u*(i[o*2+1]+h)));if(p!==0){do{for(d=c-1;e.bl_count[d]===0;)d--;e.bl_count[d]--,e.bl_count[d+1]+=
2,e.bl_count[c]--,p-=2}while(p>0);for(d=c;d!==0;d--)for(o=e.bl_count[d];o!==0;)f=e.heap[--n],!(f>r)&&(a[f*2+1]!==d&&(e.opt_len+=(d-a[f*2+1])*a[f*2],a[f*2+1]=d),
o--)}}function dA(e,t,a){var r=new Array(St+1),i=0,s,l;for(s=1;s<=St;s++)r[s]=i=i+a[s-1]<<1;for(l=0;l<=t;l++){var A=e[l*2+1];A!==0&&(e[l*2]=fA(r[A]++,A))}}function ip(){
var e,t,a,r,i,s=new Array(St+1);for(a=0,r=0;r<Xn-1;r++)for(qn[r]=a,e=0;e<1<<Un[r];e++)rr[a++]=r;for(rr[a-1]=r,i=0,r=0;r<16;r++)for(jr[r]=i,e=0;e<1<<Kr[r];e++)ar[i++]=
r;for(i>>=7;r<oa;r++)for(jr[r]=i<<7,e=0;e<1<<Kr[r]-7;e++)ar[256+i++]=r;for(t=0;t<=St;t++)s[t]=0;for(e=0;e<=143;)ot[e*2+1]=8,e++,s[8]++;for(;e<=255;)ot[e*2+1]=9,
e++,s[9]++;for(;e<=279;)ot[e*2+1]=7,e++,s[7]++;for(;e<=287;)ot[e*2+1]=8,e++,s[8]++;for(dA(ot,tr+1,s),e=0;e<oa;e++)er[e*2+1]=5,er[e*2]=fA(e,5);sA=new Mn(ot,Un,nr+
1,tr,St),lA=new Mn(er,Kr,0,oa,St),AA=new Mn(new Array(0),ep,0,Wn,$u)}function hA(e){var t;for(t=0;t<tr;t++)e.dyn_ltree[t*2]=0;for(t=0;t<oa;t++)e.dyn_dtree[t*2]=
0;for(t=0;t<Wn;t++)e.bl_tree[t*2]=0;e.dyn_ltree[Gn*2]=1,e.opt_len=e.static_len=0,e.last_lit=e.matches=0}function uA(e){e.bi_valid>8?ir(e,e.bi_buf):e.bi_valid>0&&
(e.pending_buf[e.pending++]=e.bi_buf),e.bi_buf=0,e.bi_valid=0}function np(e,t,a,r){uA(e),r&&(ir(e,a),ir(e,~a)),Vu.arraySet(e.pending_buf,e.window,t,a,e.pending),
e.pending+=a}function Jl(e,t,a,r){var i=t*2,s=a*2;return e[i]<e[s]||e[i]===e[s]&&r[t]<=r[a]}function zn(e,t,a){for(var r=e.heap[a],i=a<<1;i<=e.heap_len&&(i<e.heap_len&&
Jl(t,e.heap[i+1],e.heap[i],e.depth)&&i++,!Jl(t,r,e.heap[i],e.depth));)e.heap[a]=e.heap[i],a=i,i<<=1;e.heap[a]=r}function Kl(e,t,a){var r,i,s=0,l,A;if(e.last_lit!==
0)do r=e.pending_buf[e.d_buf+s*2]<<8|e.pending_buf[e.d_buf+s*2+1],i=e.pending_buf[e.l_buf+s],s++,r===0?qe(e,i,t):(l=rr[i],qe(e,l+nr+1,t),A=Un[l],A!==0&&(i-=qn[l],
xe(e,i,A)),r--,l=cA(r),qe(e,l,a),A=Kr[l],A!==0&&(r-=jr[l],xe(e,r,A)));while(s<e.last_lit);qe(e,Gn,t)}function On(e,t){var a=t.dyn_tree,r=t.stat_desc.static_tree,
i=t.stat_desc.has_stree,s=t.stat_desc.elems,l,A,c=-1,n;for(e.heap_len=0,e.heap_max=aA,l=0;l<s;l++)a[l*2]!==0?(e.heap[++e.heap_len]=c=l,e.depth[l]=0):a[l*2+1]=0;
for(;e.heap_len<2;)n=e.heap[++e.heap_len]=c<2?++c:0,a[n*2]=1,e.depth[n]=0,e.opt_len--,i&&(e.static_len-=r[n*2+1]);for(t.max_code=c,l=e.heap_len>>1;l>=1;l--)zn(e,
a,l);n=s;do l=e.heap[1],e.heap[1]=e.heap[e.heap_len--],zn(e,a,1),A=e.heap[1],e.heap[--e.heap_max]=l,e.heap[--e.heap_max]=A,a[n*2]=a[l*2]+a[A*2],e.depth[n]=(e.depth[l]>=
e.depth[A]?e.depth[l]:e.depth[A])+1,a[l*2+1]=a[A*2+1]=n,e.heap[1]=n++,zn(e,a,1);while(e.heap_len>=2);e.heap[--e.heap_max]=e.heap[1],rp(e,t),dA(a,c,e.bl_count)}function jl(e,t,a){
var r,i=-1,s,l=t[1],A=0,c=7,n=4;for(l===0&&(c=138,n=3),t[(a+1)*2+1]=65535,r=0;r<=a;r++)s=l,l=t[(r+1)*2+1],!(++A<c&&s===l)&&(A<n?e.bl_tree[s*2]+=A:s!==0?(s!==i&&
e.bl_tree[s*2]++,e.bl_tree[rA*2]++):A<=10?e.bl_tree[iA*2]++:e.bl_tree[nA*2]++,A=0,i=s,l===0?(c=138,n=3):s===l?(c=6,n=3):(c=7,n=4))}function $l(e,t,a){var r,i=-1,
s,l=t[1],A=0,c=7,n=4;for(l===0&&(c=138,n=3),r=0;r<=a;r++)if(s=l,l=t[(r+1)*2+1],!(++A<c&&s===l)){if(A<n)do qe(e,s,e.bl_tree);while(--A!==0);else s!==0?(s!==i&&(qe(
e,s,e.bl_tree),A--),qe(e,rA,e.bl_tree),xe(e,A-3,2)):A<=10?(qe(e,iA,e.bl_tree),xe(e,A-3,3)):(qe(e,nA,e.bl_tree),xe(e,A-11,7));A=0,i=s,l===0?(c=138,n=3):s===l?(c=
6,n=3):(c=7,n=4)}}function op(e){var t;for(jl(e,e.dyn_ltree,e.l_desc.max_code),jl(e,e.dyn_dtree,e.d_desc.max_code),On(e,e.bl_desc),t=Wn-1;t>=3&&e.bl_tree[oA[t]*
2+1]===0;t--);return e.opt_len+=3*(t+1)+5+5+4,t}function sp(e,t,a,r){var i;for(xe(e,t-257,5),xe(e,a-1,5),xe(e,r-4,4),i=0;i<r;i++)xe(e,e.bl_tree[oA[i]*2+1],3);$l(
e,e.dyn_ltree,t-1),$l(e,e.dyn_dtree,a-1)}function lp(e){var t=4093624447,a;for(a=0;a<=31;a++,t>>>=1)if(t&1&&e.dyn_ltree[a*2]!==0)return Yl;if(e.dyn_ltree[18]!==
0||e.dyn_ltree[20]!==0||e.dyn_ltree[26]!==0)return Zl;for(a=32;a<nr;a++)if(e.dyn_ltree[a*2]!==0)return Zl;return Yl}var eA=!1;function Ap(e){eA||(ip(),eA=!0),e.
l_desc=new In(e.dyn_ltree,sA),e.d_desc=new In(e.dyn_dtree,lA),e.bl_desc=new In(e.bl_tree,AA),e.bi_buf=0,e.bi_valid=0,hA(e)}function pA(e,t,a,r){xe(e,(Zu<<1)+(r?
1:0),3),np(e,t,a,!0)}function cp(e){xe(e,tA<<1,3),qe(e,Gn,ot),ap(e)}function fp(e,t,a,r){var i,s,l=0;e.level>0?(e.strm.data_type===Yu&&(e.strm.data_type=lp(e)),
On(e,e.l_desc),On(e,e.d_desc),l=op(e),i=e.opt_len+3+7>>>3,s=e.static_len+3+7>>>3,s<=i&&(i=s)):i=s=a+5,a+4<=i&&t!==-1?pA(e,t,a,r):e.strategy===Hu||s===i?(xe(e,(tA<<
1)+(r?1:0),3),Kl(e,ot,er)):(xe(e,(Ju<<1)+(r?1:0),3),sp(e,e.l_desc.max_code+1,e.d_desc.max_code+1,l+1),Kl(e,e.dyn_ltree,e.dyn_dtree)),hA(e),r&&uA(e)}function dp(e,t,a){
return e.pending_buf[e.d_buf+e.last_lit*2]=t>>>8&255,e.pending_buf[e.d_buf+e.last_lit*2+1]=t&255,e.pending_buf[e.l_buf+e.last_lit]=a&255,e.last_lit++,t===0?e.dyn_ltree[a*
2]++:(e.matches++,t--,e.dyn_ltree[(rr[a]+nr+1)*2]++,e.dyn_dtree[cA(t)*2]++),e.last_lit===e.lit_bufsize-1}la._tr_init=Ap;la._tr_stored_block=pA;la._tr_flush_block=
fp;la._tr_tally=dp;la._tr_align=cp});var Qn=_((ux,mA)=>{"use strict";function hp(e,t,a,r){for(var i=e&65535|0,s=e>>>16&65535|0,l=0;a!==0;){l=a>2e3?2e3:a,a-=l;do i=i+t[r++]|0,s=s+i|0;while(--l);i%=65521,
s%=65521}return i|s<<16|0}mA.exports=hp});var Vn=_((px,vA)=>{"use strict";function up(){for(var e,t=[],a=0;a<256;a++){e=a;for(var r=0;r<8;r++)e=e&1?3988292384^e>>>1:e>>>1;t[a]=e}return t}var pp=up();function gp(e,t,a,r){
var i=pp,s=r+a;e^=-1;for(var l=r;l<s;l++)e=e>>>8^i[(e^t[l])&255];return e^-1}vA.exports=gp});var $r=_((gx,xA)=>{"use strict";xA.exports={2:"need dictionary",1:"stream end",0:"","-1":"file error","-2":"stream error","-3":"data error","-4":"insufficient m\
emory","-5":"buffer error","-6":"incompatible version"}});var FA=_(He=>{"use strict";var me=nt(),Re=gA(),CA=Qn(),gt=Vn(),mp=$r(),kt=0,vp=1,xp=3,bt=4,yA=5,Ve=0,bA=1,Te=-2,yp=-3,Hn=-5,bp=-1,wp=1,ei=2,Cp=3,_p=4,Lp=0,Dp=2,
ii=8,Bp=9,Fp=15,Np=8,Sp=29,Rp=256,Zn=Rp+1+Sp,Tp=30,Ep=19,kp=2*Zn+1,Pp=15,z=3,xt=258,Ie=xt+z+1,Mp=32,ni=42,Jn=69,ti=73,ai=91,ri=103,Rt=113,sr=666,ne=1,lr=2,Tt=3,
fa=4,Ip=3;function yt(e,t){return e.msg=mp[t],t}function wA(e){return(e<<1)-(e>4?9:0)}function vt(e){for(var t=e.length;--t>=0;)e[t]=0}function mt(e){var t=e.state,
a=t.pending;a>e.avail_out&&(a=e.avail_out),a!==0&&(me.arraySet(e.output,t.pending_buf,t.pending_out,a,e.next_out),e.next_out+=a,t.pending_out+=a,e.total_out+=a,
e.avail_out-=a,t.pending-=a,t.pending===0&&(t.pending_out=0))}function fe(e,t){Re._tr_flush_block(e,e.block_start>=0?e.block_start:-1,e.strstart-e.block_start,t),
e.block_start=e.strstart,mt(e.strm)}function O(e,t){e.pending_buf[e.pending++]=t}function or(e,t){e.pending_buf[e.pending++]=t>>>8&255,e.pending_buf[e.pending++]=
t&255}function zp(e,t,a,r){var i=e.avail_in;return i>r&&(i=r),i===0?0:(e.avail_in-=i,me.arraySet(t,e.input,e.next_in,i,a),e.state.wrap===1?e.adler=CA(e.adler,t,
i,a):e.state.wrap===2&&(e.adler=gt(e.adler,t,i,a)),e.next_in+=i,e.total_in+=i,i)}function _A(e,t){var a=e.max_chain_length,r=e.strstart,i,s,l=e.prev_length,A=e.
nice_match,c=e.strstart>e.w_size-Ie?e.strstart-(e.w_size-Ie):0,n=e.window,o=e.w_mask,f=e.prev,d=e.strstart+xt,h=n[r+l-1],u=n[r+l];e.prev_length>=e.good_match&&(a>>=
2),A>e.lookahead&&(A=e.lookahead);do if(i=t,!(n[i+l]!==u||n[i+l-1]!==h||n[i]!==n[r]||n[++i]!==n[r+1])){r+=2,i++;do;while(n[++r]===n[++i]&&n[++r]===n[++i]&&n[++r]===
n[++i]&&n[++r]===n[++i]&&n[++r]===n[++i]&&n[++r]===n[++i]&&n[++r]===n[++i]&&n[++r]===n[++i]&&r<d);if(s=xt-(d-r),r=d-xt,s>l){if(e.match_start=t,l=s,s>=A)break;h=
n[r+l-1],u=n[r+l]}}while((t=f[t&o])>c&&--a!==0);return l<=e.lookahead?l:e.lookahead}function Et(e){var t=e.w_size,a,r,i,s,l;do{if(s=e.window_size-e.lookahead-e.
strstart,e.strstart>=t+(t-Ie)){me.arraySet(e.window,e.window,t,t,0),e.match_start-=t,e.strstart-=t,e.block_start-=t,r=e.hash_size,a=r;do i=e.head[--a],e.head[a]=
i>=t?i-t:0;while(--r);r=t,a=r;do i=e.prev[--a],e.prev[a]=i>=t?i-t:0;while(--r);s+=t}if(e.strm.avail_in===0)break;if(r=zp(e.strm,e.window,e.strstart+e.lookahead,
s),e.lookahead+=r,e.lookahead+e.insert>=z)for(l=e.strstart-e.insert,e.ins_h=e.window[l],e.ins_h=(e.ins_h<<e.hash_shift^e.window[l+1])&e.hash_mask;e.insert&&(e.ins_h=
(e.ins_h<<e.hash_shift^e.window[l+z-1])&e.hash_mask,e.prev[l&e.w_mask]=e.head[e.ins_h],e.head[e.ins_h]=l,l++,e.insert--,!(e.lookahead+e.insert<z)););}while(e.lookahead<
Ie&&e.strm.avail_in!==0)}function Up(e,t){var a=65535;for(a>e.pending_buf_size-5&&(a=e.pending_buf_size-5);;){if(e.lookahead<=1){if(Et(e),e.lookahead===0&&t===kt)
return ne;if(e.lookahead===0)break}e.strstart+=e.lookahead,e.lookahead=0;var r=e.block_start+a;if((e.strstart===0||e.strstart>=r)&&(e.lookahead=e.strstart-r,e.strstart=
r,fe(e,!1),e.strm.avail_out===0)||e.strstart-e.block_start>=e.w_size-Ie&&(fe(e,!1),e.strm.avail_out===0))return ne}return e.insert=0,t===bt?(fe(e,!0),e.strm.avail_out===
0?Tt:fa):(e.strstart>e.block_start&&(fe(e,!1),e.strm.avail_out===0),ne)}function Yn(e,t){for(var a,r;;){if(e.lookahead<Ie){if(Et(e),e.lookahead<Ie&&t===kt)return ne;
if(e.lookahead===0)break}if(a=0,e.lookahead>=z&&(e.ins_h=(e.ins_h<<e.hash_shift^e.window[e.strstart+z-1])&e.hash_mask,a=e.prev[e.strstart&e.w_mask]=e.head[e.ins_h],
e.head[e.ins_h]=e.strstart),a!==0&&e.strstart-a<=e.w_size-Ie&&(e.match_length=_A(e,a)),e.match_length>=z)if(r=Re._tr_tally(e,e.strstart-e.match_start,e.match_length-
z),e.lookahead-=e.match_length,e.match_length<=e.max_lazy_match&&e.lookahead>=z){e.match_length--;do e.strstart++,e.ins_h=(e.ins_h<<e.hash_shift^e.window[e.strstart+
z-1])&e.hash_mask,a=e.prev[e.strstart&e.w_mask]=e.head[e.ins_h],e.head[e.ins_h]=e.strstart;while(--e.match_length!==0);e.strstart++}else e.strstart+=e.match_length,
e.match_length=0,e.ins_h=e.window[e.strstart],e.ins_h=(e.ins_h<<e.hash_shift^e.window[e.strstart+1])&e.hash_mask;else r=Re._tr_tally(e,0,e.window[e.strstart]),e.
lookahead--,e.strstart++;if(r&&(fe(e,!1),e.strm.avail_out===0))return ne}return e.insert=e.strstart<z-1?e.strstart:z-1,t===bt?(fe(e,!0),e.strm.avail_out===0?Tt:
fa):e.last_lit&&(fe(e,!1),e.strm.avail_out===0)?ne:lr}function Aa(e,t){for(var a,r,i;;){if(e.lookahead<Ie){if(Et(e),e.lookahead<Ie&&t===kt)return ne;if(e.lookahead===
0)break}if(a=0,e.lookahead>=z&&(e.ins_h=(e.ins_h<<e.hash_shift^e.window[e.strstart+z-1])&e.hash_mask,a=e.prev[e.strstart&e.w_mask]=e.head[e.ins_h],e.head[e.ins_h]=
e.strstart),e.prev_length=e.match_length,e.prev_match=e.match_start,e.match_length=z-1,a!==0&&e.prev_length<e.max_lazy_match&&e.strstart-a<=e.w_size-Ie&&(e.match_length=
_A(e,a),e.match_length<=5&&(e.strategy===wp||e.match_length===z&&e.strstart-e.match_start>4096)&&(e.match_length=z-1)),e.prev_length>=z&&e.match_length<=e.prev_length){
i=e.strstart+e.lookahead-z,r=Re._tr_tally(e,e.strstart-1-e.prev_match,e.prev_length-z),e.lookahead-=e.prev_length-1,e.prev_length-=2;do++e.strstart<=i&&(e.ins_h=
(e.ins_h<<e.hash_shift^e.window[e.strstart+z-1])&e.hash_mask,a=e.prev[e.strstart&e.w_mask]=e.head[e.ins_h],e.head[e.ins_h]=e.strstart);while(--e.prev_length!==0);
if(e.match_available=0,e.match_length=z-1,e.strstart++,r&&(fe(e,!1),e.strm.avail_out===0))return ne}else if(e.match_available){if(r=Re._tr_tally(e,0,e.window[e.
strstart-1]),r&&fe(e,!1),e.strstart++,e.lookahead--,e.strm.avail_out===0)return ne}else e.match_available=1,e.strstart++,e.lookahead--}return e.match_available&&
(r=Re._tr_tally(e,0,e.window[e.strstart-1]),e.match_available=0),e.insert=e.strstart<z-1?e.strstart:z-1,t===bt?(fe(e,!0),e.strm.avail_out===0?Tt:fa):e.last_lit&&
(fe(e,!1),e.strm.avail_out===0)?ne:lr}function Op(e,t){for(var a,r,i,s,l=e.window;;){if(e.lookahead<=xt){if(Et(e),e.lookahead<=xt&&t===kt)return ne;if(e.lookahead===
0)break}if(e.match_length=0,e.lookahead>=z&&e.strstart>0&&(i=e.strstart-1,r=l[i],r===l[++i]&&r===l[++i]&&r===l[++i])){s=e.strstart+xt;do;while(r===l[++i]&&r===l[++i]&&
r===l[++i]&&r===l[++i]&&r===l[++i]&&r===l[++i]&&r===l[++i]&&r===l[++i]&&i<s);e.match_length=xt-(s-i),e.match_length>e.lookahead&&(e.match_length=e.lookahead)}if(e.
match_length>=z?(a=Re._tr_tally(e,1,e.match_length-z),e.lookahead-=e.match_length,e.strstart+=e.match_length,e.match_length=0):(a=Re._tr_tally(e,0,e.window[e.strstart]),
e.lookahead--,e.strstart++),a&&(fe(e,!1),e.strm.avail_out===0))return ne}return e.insert=0,t===bt?(fe(e,!0),e.strm.avail_out===0?Tt:fa):e.last_lit&&(fe(e,!1),e.
strm.avail_out===0)?ne:lr}function Xp(e,t){for(var a;;){if(e.lookahead===0&&(Et(e),e.lookahead===0)){if(t===kt)return ne;break}if(e.match_length=0,a=Re._tr_tally(
e,0,e.window[e.strstart]),e.lookahead--,e.strstart++,a&&(fe(e,!1),e.strm.avail_out===0))return ne}return e.insert=0,t===bt?(fe(e,!0),e.strm.avail_out===0?Tt:fa):
e.last_lit&&(fe(e,!1),e.strm.avail_out===0)?ne:lr}function Qe(e,t,a,r,i){this.good_length=e,this.max_lazy=t,this.nice_length=a,this.max_chain=r,this.func=i}var ca;
ca=[new Qe(0,0,0,0,Up),new Qe(4,4,8,4,Yn),new Qe(4,5,16,8,Yn),new Qe(4,6,32,32,Yn),new Qe(4,4,16,16,Aa),new Qe(8,16,32,32,Aa),new Qe(8,16,128,128,Aa),new Qe(8,32,
128,256,Aa),new Qe(32,128,258,1024,Aa),new Qe(32,258,258,4096,Aa)];function Wp(e){e.window_size=2*e.w_size,vt(e.head),e.max_lazy_match=ca[e.level].max_lazy,e.good_match=
ca[e.level].good_length,e.nice_match=ca[e.level].nice_length,e.max_chain_length=ca[e.level].max_chain,e.strstart=0,e.block_start=0,e.lookahead=0,e.insert=0,e.match_length=
e.prev_length=z-1,e.match_available=0,e.ins_h=0}function Gp(){this.strm=null,this.status=0,this.pending_buf=null,this.pending_buf_size=0,this.pending_out=0,this.
pending=0,this.wrap=0,this.gzhead=null,this.gzindex=0,this.method=ii,this.last_flush=-1,this.w_size=0,this.w_bits=0,this.w_mask=0,this.window=null,this.window_size=
0,this.prev=null,this.head=null,this.ins_h=0,this.hash_size=0,this.hash_bits=0,this.hash_mask=0,this.hash_shift=0,this.block_start=0,this.match_length=0,this.prev_match=
0,this.match_available=0,this.strstart=0,this.match_start=0,this.lookahead=0,this.prev_length=0,this.max_chain_length=0,this.max_lazy_match=0,this.level=0,this.
strategy=0,this.good_match=0,this.nice_match=0,this.dyn_ltree=new me.Buf16(kp*2),this.dyn_dtree=new me.Buf16((2*Tp+1)*2),this.bl_tree=new me.Buf16((2*Ep+1)*2),vt(
this.dyn_ltree),vt(this.dyn_dtree),vt(this.bl_tree),this.l_desc=null,this.d_desc=null,this.bl_desc=null,this.bl_count=new me.Buf16(Pp+1),this.heap=new me.Buf16(
2*Zn+1),vt(this.heap),this.heap_len=0,this.heap_max=0,this.depth=new me.Buf16(2*Zn+1),vt(this.depth),this.l_buf=0,this.lit_bufsize=0,this.last_lit=0,this.d_buf=
0,this.opt_len=0,this.static_len=0,this.matches=0,this.insert=0,this.bi_buf=0,this.bi_valid=0}function LA(e){var t;return!e||!e.state?yt(e,Te):(e.total_in=e.total_out=
0,e.data_type=Dp,t=e.state,t.pending=0,t.pending_out=0,t.wrap<0&&(t.wrap=-t.wrap),t.status=t.wrap?ni:Rt,e.adler=t.wrap===2?0:1,t.last_flush=kt,Re._tr_init(t),Ve)}
function DA(e){var t=LA(e);return t===Ve&&Wp(e.state),t}function qp(e,t){return!e||!e.state||e.state.wrap!==2?Te:(e.state.gzhead=t,Ve)}function BA(e,t,a,r,i,s){
if(!e)return Te;var l=1;if(t===bp&&(t=6),r<0?(l=0,r=-r):r>15&&(l=2,r-=16),i<1||i>Bp||a!==ii||r<8||r>15||t<0||t>9||s<0||s>_p)return yt(e,Te);r===8&&(r=9);var A=new Gp;
return e.state=A,A.strm=e,A.wrap=l,A.gzhead=null,A.w_bits=r,A.w_size=1<<A.w_bits,A.w_mask=A.w_size-1,A.hash_bits=i+7,A.hash_size=1<<A.hash_bits,A.hash_mask=A.hash_size-
1,A.hash_shift=~~((A.hash_bits+z-1)/z),A.window=new me.Buf8(A.w_size*2),A.head=new me.Buf16(A.hash_size),A.prev=new me.Buf16(A.w_size),A.lit_bufsize=1<<i+6,A.pending_buf_size=
A.lit_bufsize*4,A.pending_buf=new me.Buf8(A.pending_buf_size),A.d_buf=1*A.lit_bufsize,A.l_buf=3*A.lit_bufsize,A.level=t,A.strategy=s,A.method=a,DA(e)}function Qp(e,t){
return BA(e,t,ii,Fp,Np,Lp)}function Vp(e,t){var a,r,i,s;if(!e||!e.state||t>yA||t<0)return e?yt(e,Te):Te;if(r=e.state,!e.output||!e.input&&e.avail_in!==0||r.status===
sr&&t!==bt)return yt(e,e.avail_out===0?Hn:Te);if(r.strm=e,a=r.last_flush,r.last_flush=t,r.status===ni)if(r.wrap===2)e.adler=0,O(r,31),O(r,139),O(r,8),r.gzhead?(O(
r,(r.gzhead.text?1:0)+(r.gzhead.hcrc?2:0)+(r.gzhead.extra?4:0)+(r.gzhead.name?8:0)+(r.gzhead.comment?16:0)),O(r,r.gzhead.time&255),O(r,r.gzhead.time>>8&255),O(r,
r.gzhead.time>>16&255),O(r,r.gzhead.time>>24&255),O(r,r.level===9?2:r.strategy>=ei||r.level<2?4:0),O(r,r.gzhead.os&255),r.gzhead.extra&&r.gzhead.extra.length&&(O(
r,r.gzhead.extra.length&255),O(r,r.gzhead.extra.length>>8&255)),r.gzhead.hcrc&&(e.adler=gt(e.adler,r.pending_buf,r.pending,0)),r.gzindex=0,r.status=Jn):(O(r,0),
O(r,0),O(r,0),O(r,0),O(r,0),O(r,r.level===9?2:r.strategy>=ei||r.level<2?4:0),O(r,Ip),r.status=Rt);else{var l=ii+(r.w_bits-8<<4)<<8,A=-1;r.strategy>=ei||r.level<
2?A=0:r.level<6?A=1:r.level===6?A=2:A=3,l|=A<<6,r.strstart!==0&&(l|=Mp),l+=31-l%31,r.status=Rt,or(r,l),r.strstart!==0&&(or(r,e.adler>>>16),or(r,e.adler&65535)),
e.adler=1}if(r.status===Jn)if(r.gzhead.extra){for(i=r.pending;r.gzindex<(r.gzhead.extra.length&65535)&&!(r.pending===r.pending_buf_size&&(r.gzhead.hcrc&&r.pending>
i&&(e.adler=gt(e.adler,r.pending_buf,r.pending-i,i)),mt(e),i=r.pending,r.pending===r.pending_buf_size));)O(r,r.gzhead.extra[r.gzindex]&255),r.gzindex++;r.gzhead.
hcrc&&r.pending>i&&(e.adler=gt(e.adler,r.pending_buf,r.pending-i,i)),r.gzindex===r.gzhead.extra.length&&(r.gzindex=0,r.status=ti)}else r.status=ti;if(r.status===
ti)if(r.gzhead.name){i=r.pending;do{if(r.pending===r.pending_buf_size&&(r.gzhead.hcrc&&r.pending>i&&(e.adler=gt(e.adler,r.pending_buf,r.pending-i,i)),mt(e),i=r.
pending,r.pending===r.pending_buf_size)){s=1;break}r.gzindex<r.gzhead.name.length?s=r.gzhead.name.charCodeAt(r.gzindex++)&255:s=0,O(r,s)}while(s!==0);r.gzhead.hcrc&&
r.pending>i&&(e.adler=gt(e.adler,r.pending_buf,r.pending-i,i)),s===0&&(r.gzindex=0,r.status=ai)}else r.status=ai;if(r.status===ai)if(r.gzhead.comment){i=r.pending;
do{if(r.pending===r.pending_buf_size&&(r.gzhead.hcrc&&r.pending>i&&(e.adler=gt(e.adler,r.pending_buf,r.pending-i,i)),mt(e),i=r.pending,r.pending===r.pending_buf_size)){
s=1;break}r.gzindex<r.gzhead.comment.length?s=r.gzhead.comment.charCodeAt(r.gzindex++)&255:s=0,O(r,s)}while(s!==0);r.gzhead.hcrc&&r.pending>i&&(e.adler=gt(e.adler,
r.pending_buf,r.pending-i,i)),s===0&&(r.status=ri)}else r.status=ri;if(r.status===ri&&(r.gzhead.hcrc?(r.pending+2>r.pending_buf_size&&mt(e),r.pending+2<=r.pending_buf_size&&
(O(r,e.adler&255),O(r,e.adler>>8&255),e.adler=0,r.status=Rt)):r.status=Rt),r.pending!==0){if(mt(e),e.avail_out===0)return r.last_flush=-1,Ve}else if(e.avail_in===
0&&wA(t)<=wA(a)&&t!==bt)return yt(e,Hn);if(r.status===sr&&e.avail_in!==0)return yt(e,Hn);if(e.avail_in!==0||r.lookahead!==0||t!==kt&&r.status!==sr){var c=r.strategy===
ei?Xp(r,t):r.strategy===Cp?Op(r,t):ca[r.level].func(r,t);if((c===Tt||c===fa)&&(r.status=sr),c===ne||c===Tt)return e.avail_out===0&&(r.last_flush=-1),Ve;if(c===lr&&
(t===vp?Re._tr_align(r):t!==yA&&(Re._tr_stored_block(r,0,0,!1),t===xp&&(vt(r.head),r.lookahead===0&&(r.strstart=0,r.block_start=0,r.insert=0))),mt(e),e.avail_out===
0))return r.last_flush=-1,Ve}return t!==bt?Ve:r.wrap<=0?bA:(r.wrap===2?(O(r,e.adler&255),O(r,e.adler>>8&255),O(r,e.adler>>16&255),O(r,e.adler>>24&255),O(r,e.total_in&
255),O(r,e.total_in>>8&255),O(r,e.total_in>>16&255),O(r,e.total_in>>24&255)):(or(r,e.adler>>>16),or(r,e.adler&65535)),mt(e),r.wrap>0&&(r.wrap=-r.wrap),r.pending!==
0?Ve:bA)}function Hp(e){var t;return!e||!e.state?Te:(t=e.state.status,t!==ni&&t!==Jn&&t!==ti&&t!==ai&&t!==ri&&t!==Rt&&t!==sr?yt(e,Te):(e.state=null,t===Rt?yt(e,
yp):Ve))}function Yp(e,t){var a=t.length,r,i,s,l,A,c,n,o;if(!e||!e.state||(r=e.state,l=r.wrap,l===2||l===1&&r.status!==ni||r.lookahead))return Te;for(l===1&&(e.
adler=CA(e.adler,t,a,0)),r.wrap=0,a>=r.w_size&&(l===0&&(vt(r.head),r.strstart=0,r.block_start=0,r.insert=0),o=new me.Buf8(r.w_size),me.arraySet(o,t,a-r.w_size,r.
w_size,0),t=o,a=r.w_size),A=e.avail_in,c=e.next_in,n=e.input,e.avail_in=a,e.next_in=0,e.input=t,Et(r);r.lookahead>=z;){i=r.strstart,s=r.lookahead-(z-1);do r.ins_h=
(r.ins_h<<r.hash_shift^r.window[i+z-1])&r.hash_mask,r.prev[i&r.w_mask]=r.head[r.ins_h],r.head[r.ins_h]=i,i++;while(--s);r.strstart=i,r.lookahead=z-1,Et(r)}return r.
strstart+=r.lookahead,r.block_start=r.strstart,r.insert=r.lookahead,r.lookahead=0,r.match_length=r.prev_length=z-1,r.match_available=0,e.next_in=c,e.input=n,e.avail_in=
A,r.wrap=l,Ve}He.deflateInit=Qp;He.deflateInit2=BA;He.deflateReset=DA;He.deflateResetKeep=LA;He.deflateSetHeader=qp;He.deflate=Vp;He.deflateEnd=Hp;He.deflateSetDictionary=
Yp;He.deflateInfo="pako deflate (from Nodeca project)"});var Kn=_(da=>{"use strict";var oi=nt(),NA=!0,SA=!0;try{String.fromCharCode.apply(null,[0])}catch{NA=!1}try{String.fromCharCode.apply(null,new Uint8Array(1))}catch{
SA=!1}var Ar=new oi.Buf8(256);for(st=0;st<256;st++)Ar[st]=st>=252?6:st>=248?5:st>=240?4:st>=224?3:st>=192?2:1;var st;Ar[254]=Ar[254]=1;da.string2buf=function(e){
var t,a,r,i,s,l=e.length,A=0;for(i=0;i<l;i++)a=e.charCodeAt(i),(a&64512)===55296&&i+1<l&&(r=e.charCodeAt(i+1),(r&64512)===56320&&(a=65536+(a-55296<<10)+(r-56320),
i++)),A+=a<128?1:a<2048?2:a<65536?3:4;for(t=new oi.Buf8(A),s=0,i=0;s<A;i++)a=e.charCodeAt(i),(a&64512)===55296&&i+1<l&&(r=e.charCodeAt(i+1),(r&64512)===56320&&(a=
65536+(a-55296<<10)+(r-56320),i++)),a<128?t[s++]=a:a<2048?(t[s++]=192|a>>>6,t[s++]=128|a&63):a<65536?(t[s++]=224|a>>>12,t[s++]=128|a>>>6&63,t[s++]=128|a&63):(t[s++]=
240|a>>>18,t[s++]=128|a>>>12&63,t[s++]=128|a>>>6&63,t[s++]=128|a&63);return t};function RA(e,t){if(t<65534&&(e.subarray&&SA||!e.subarray&&NA))return String.fromCharCode.
apply(null,oi.shrinkBuf(e,t));for(var a="",r=0;r<t;r++)a+=String.fromCharCode(e[r]);return a}da.buf2binstring=function(e){return RA(e,e.length)};da.binstring2buf=
function(e){for(var t=new oi.Buf8(e.length),a=0,r=t.length;a<r;a++)t[a]=e.charCodeAt(a);return t};da.buf2string=function(e,t){var a,r,i,s,l=t||e.length,A=new Array(
l*2);for(r=0,a=0;a<l;){if(i=e[a++],i<128){A[r++]=i;continue}if(s=Ar[i],s>4){A[r++]=65533,a+=s-1;continue}for(i&=s===2?31:s===3?15:7;s>1&&a<l;)i=i<<6|e[a++]&63,s--;
if(s>1){A[r++]=65533;continue}i<65536?A[r++]=i:(i-=65536,A[r++]=55296|i>>10&1023,A[r++]=56320|i&1023)}return RA(A,r)};da.utf8border=function(e,t){var a;for(t=t||
e.length,t>e.length&&(t=e.length),a=t-1;a>=0&&(e[a]&192)===128;)a--;return a<0||a===0?t:a+Ar[e[a]]>t?a:t}});var jn=_((xx,TA)=>{"use strict";function Zp(){this.input=null,this.next_in=0,this.avail_in=0,this.total_in=0,this.output=null,this.next_out=0,this.avail_out=0,this.
total_out=0,this.msg="",this.state=null,this.data_type=2,this.adler=0}TA.exports=Zp});var MA=_(dr=>{"use strict";var cr=FA(),fr=nt(),eo=Kn(),to=$r(),Jp=jn(),PA=Object.prototype.toString,Kp=0,$n=4,ha=0,EA=1,kA=2,jp=-1,$p=0,e0=8;function Pt(e){if(!(this instanceof
Pt))return new Pt(e);this.options=fr.assign({level:jp,method:e0,chunkSize:16384,windowBits:15,memLevel:8,strategy:$p,to:""},e||{});var t=this.options;t.raw&&t.windowBits>
0?t.windowBits=-t.windowBits:t.gzip&&t.windowBits>0&&t.windowBits<16&&(t.windowBits+=16),this.err=0,this.msg="",this.ended=!1,this.chunks=[],this.strm=new Jp,this.
strm.avail_out=0;var a=cr.deflateInit2(this.strm,t.level,t.method,t.windowBits,t.memLevel,t.strategy);if(a!==ha)throw new Error(to[a]);if(t.header&&cr.deflateSetHeader(
this.strm,t.header),t.dictionary){var r;if(typeof t.dictionary=="string"?r=eo.string2buf(t.dictionary):PA.call(t.dictionary)==="[object ArrayBuffer]"?r=new Uint8Array(
t.dictionary):r=t.dictionary,a=cr.deflateSetDictionary(this.strm,r),a!==ha)throw new Error(to[a]);this._dict_set=!0}}Pt.prototype.push=function(e,t){var a=this.
strm,r=this.options.chunkSize,i,s;if(this.ended)return!1;s=t===~~t?t:t===!0?$n:Kp,typeof e=="string"?a.input=eo.string2buf(e):PA.call(e)==="[object ArrayBuffer]"?
a.input=new Uint8Array(e):a.input=e,a.next_in=0,a.avail_in=a.input.length;do{if(a.avail_out===0&&(a.output=new fr.Buf8(r),a.next_out=0,a.avail_out=r),i=cr.deflate(
a,s),i!==EA&&i!==ha)return this.onEnd(i),this.ended=!0,!1;(a.avail_out===0||a.avail_in===0&&(s===$n||s===kA))&&(this.options.to==="string"?this.onData(eo.buf2binstring(
fr.shrinkBuf(a.output,a.next_out))):this.onData(fr.shrinkBuf(a.output,a.next_out)))}while((a.avail_in>0||a.avail_out===0)&&i!==EA);return s===$n?(i=cr.deflateEnd(
this.strm),this.onEnd(i),this.ended=!0,i===ha):(s===kA&&(this.onEnd(ha),a.avail_out=0),!0)};Pt.prototype.onData=function(e){this.chunks.push(e)};Pt.prototype.onEnd=
function(e){e===ha&&(this.options.to==="string"?this.result=this.chunks.join(""):this.result=fr.flattenChunks(this.chunks)),this.chunks=[],this.err=e,this.msg=this.
strm.msg};function ao(e,t){var a=new Pt(t);if(a.push(e,!0),a.err)throw a.msg||to[a.err];return a.result}function t0(e,t){return t=t||{},t.raw=!0,ao(e,t)}function a0(e,t){
return t=t||{},t.gzip=!0,ao(e,t)}dr.Deflate=Pt;dr.deflate=ao;dr.deflateRaw=t0;dr.gzip=a0});var zA=_((bx,IA)=>{"use strict";var si=30,r0=12;IA.exports=function(t,a){var r,i,s,l,A,c,n,o,f,d,h,u,p,g,m,v,x,b,y,F,N,S,D,B,C;r=t.state,i=t.next_in,B=t.input,s=
i+(t.avail_in-5),l=t.next_out,C=t.output,A=l-(a-t.avail_out),c=l+(t.avail_out-257),n=r.dmax,o=r.wsize,f=r.whave,d=r.wnext,h=r.window,u=r.hold,p=r.bits,g=r.lencode,
m=r.distcode,v=(1<<r.lenbits)-1,x=(1<<r.distbits)-1;e:do{p<15&&(u+=B[i++]<<p,p+=8,u+=B[i++]<<p,p+=8),b=g[u&v];t:for(;;){if(y=b>>>24,u>>>=y,p-=y,y=b>>>16&255,y===
0)C[l++]=b&65535;else if(y&16){F=b&65535,y&=15,y&&(p<y&&(u+=B[i++]<<p,p+=8),F+=u&(1<<y)-1,u>>>=y,p-=y),p<15&&(u+=B[i++]<<p,p+=8,u+=B[i++]<<p,p+=8),b=m[u&x];a:for(;;){
if(y=b>>>24,u>>>=y,p-=y,y=b>>>16&255,y&16){if(N=b&65535,y&=15,p<y&&(u+=B[i++]<<p,p+=8,p<y&&(u+=B[i++]<<p,p+=8)),N+=u&(1<<y)-1,N>n){t.msg="invalid distance too f\
ar back",r.mode=si;break e}if(u>>>=y,p-=y,y=l-A,N>y){if(y=N-y,y>f&&r.sane){t.msg="invalid distance too far back",r.mode=si;break e}if(S=0,D=h,d===0){if(S+=o-y,y<
F){F-=y;do C[l++]=h[S++];while(--y);S=l-N,D=C}}else if(d<y){if(S+=o+d-y,y-=d,y<F){F-=y;do C[l++]=h[S++];while(--y);if(S=0,d<F){y=d,F-=y;do C[l++]=h[S++];while(--y);
S=l-N,D=C}}}else if(S+=d-y,y<F){F-=y;do C[l++]=h[S++];while(--y);S=l-N,D=C}for(;F>2;)C[l++]=D[S++],C[l++]=D[S++],C[l++]=D[S++],F-=3;F&&(C[l++]=D[S++],F>1&&(C[l++]=
D[S++]))}else{S=l-N;do C[l++]=C[S++],C[l++]=C[S++],C[l++]=C[S++],F-=3;while(F>2);F&&(C[l++]=C[S++],F>1&&(C[l++]=C[S++]))}}else if((y&64)===0){b=m[(b&65535)+(u&(1<<
y)-1)];continue a}else{t.msg="invalid distance code",r.mode=si;break e}break}}else if((y&64)===0){b=g[(b&65535)+(u&(1<<y)-1)];continue t}else if(y&32){r.mode=r0;
break e}else{t.msg="invalid literal/length code",r.mode=si;break e}break}}while(i<s&&l<c);F=p>>3,i-=F,p-=F<<3,u&=(1<<p)-1,t.next_in=i,t.next_out=l,t.avail_in=i<
s?5+(s-i):5-(i-s),t.avail_out=l<c?257+(c-l):257-(l-c),r.hold=u,r.bits=p}});var QA=_((wx,qA)=>{"use strict";var UA=nt(),ua=15,OA=852,XA=592,WA=0,ro=1,GA=2,i0=[3,4,5,6,7,8,9,10,11,13,15,17,19,23,27,31,35,43,51,59,67,83,99,115,131,163,195,
227,258,0,0],n0=[16,16,16,16,16,16,16,16,17,17,17,17,18,18,18,18,19,19,19,19,20,20,20,20,21,21,21,21,16,72,78],o0=[1,2,3,4,5,7,9,13,17,25,33,49,65,97,129,193,257,
385,513,769,1025,1537,2049,3073,4097,6145,8193,12289,16385,24577,0,0],s0=[16,16,16,16,17,17,18,18,19,19,20,20,21,21,22,22,23,23,24,24,25,25,26,26,27,27,28,28,29,
29,64,64];qA.exports=function(t,a,r,i,s,l,A,c){var n=c.bits,o=0,f=0,d=0,h=0,u=0,p=0,g=0,m=0,v=0,x=0,b,y,F,N,S,D=null,B=0,C,G=new UA.Buf16(ua+1),$=new UA.Buf16(ua+
1),L=null,I=0,Q,K,Ae;for(o=0;o<=ua;o++)G[o]=0;for(f=0;f<i;f++)G[a[r+f]]++;for(u=n,h=ua;h>=1&&G[h]===0;h--);if(u>h&&(u=h),h===0)return s[l++]=1<<24|64<<16|0,s[l++]=
1<<24|64<<16|0,c.bits=1,0;for(d=1;d<h&&G[d]===0;d++);for(u<d&&(u=d),m=1,o=1;o<=ua;o++)if(m<<=1,m-=G[o],m<0)return-1;if(m>0&&(t===WA||h!==1))return-1;for($[1]=0,
o=1;o<ua;o++)$[o+1]=$[o]+G[o];for(f=0;f<i;f++)a[r+f]!==0&&(A[$[a[r+f]]++]=f);if(t===WA?(D=L=A,C=19):t===ro?(D=i0,B-=257,L=n0,I-=257,C=256):(D=o0,L=s0,C=-1),x=0,
f=0,o=d,S=l,p=u,g=0,F=-1,v=1<<u,N=v-1,t===ro&&v>OA||t===GA&&v>XA)return 1;for(;;){Q=o-g,A[f]<C?(K=0,Ae=A[f]):A[f]>C?(K=L[I+A[f]],Ae=D[B+A[f]]):(K=96,Ae=0),b=1<<
o-g,y=1<<p,d=y;do y-=b,s[S+(x>>g)+y]=Q<<24|K<<16|Ae|0;while(y!==0);for(b=1<<o-1;x&b;)b>>=1;if(b!==0?(x&=b-1,x+=b):x=0,f++,--G[o]===0){if(o===h)break;o=a[r+A[f]]}
if(o>u&&(x&N)!==F){for(g===0&&(g=u),S+=d,p=o-g,m=1<<p;p+g<h&&(m-=G[p+g],!(m<=0));)p++,m<<=1;if(v+=1<<p,t===ro&&v>OA||t===GA&&v>XA)return 1;F=x&N,s[F]=u<<24|p<<16|
S-l|0}}return x!==0&&(s[S+x]=o-g<<24|64<<16|0),c.bits=u,0}});var Dc=_(ze=>{"use strict";var Le=nt(),Ao=Qn(),Ye=Vn(),l0=zA(),hr=QA(),A0=0,mc=1,vc=2,VA=4,c0=5,li=6,Mt=0,f0=1,d0=2,Ee=-2,xc=-3,co=-4,h0=-5,HA=8,yc=1,YA=2,ZA=3,
JA=4,KA=5,jA=6,$A=7,ec=8,tc=9,ac=10,fi=11,lt=12,io=13,rc=14,no=15,ic=16,nc=17,oc=18,sc=19,Ai=20,ci=21,lc=22,Ac=23,cc=24,fc=25,dc=26,oo=27,hc=28,uc=29,Z=30,fo=31,
u0=32,p0=852,g0=592,m0=15,v0=m0;function pc(e){return(e>>>24&255)+(e>>>8&65280)+((e&65280)<<8)+((e&255)<<24)}function x0(){this.mode=0,this.last=!1,this.wrap=0,
this.havedict=!1,this.flags=0,this.dmax=0,this.check=0,this.total=0,this.head=null,this.wbits=0,this.wsize=0,this.whave=0,this.wnext=0,this.window=null,this.hold=
0,this.bits=0,this.length=0,this.offset=0,this.extra=0,this.lencode=null,this.distcode=null,this.lenbits=0,this.distbits=0,this.ncode=0,this.nlen=0,this.ndist=0,
this.have=0,this.next=null,this.lens=new Le.Buf16(320),this.work=new Le.Buf16(288),this.lendyn=null,this.distdyn=null,this.sane=0,this.back=0,this.was=0}function bc(e){
var t;return!e||!e.state?Ee:(t=e.state,e.total_in=e.total_out=t.total=0,e.msg="",t.wrap&&(e.adler=t.wrap&1),t.mode=yc,t.last=0,t.havedict=0,t.dmax=32768,t.head=
null,t.hold=0,t.bits=0,t.lencode=t.lendyn=new Le.Buf32(p0),t.distcode=t.distdyn=new Le.Buf32(g0),t.sane=1,t.back=-1,Mt)}function wc(e){var t;return!e||!e.state?
Ee:(t=e.state,t.wsize=0,t.whave=0,t.wnext=0,bc(e))}function Cc(e,t){var a,r;return!e||!e.state||(r=e.state,t<0?(a=0,t=-t):(a=(t>>4)+1,t<48&&(t&=15)),t&&(t<8||t>
15))?Ee:(r.window!==null&&r.wbits!==t&&(r.window=null),r.wrap=a,r.wbits=t,wc(e))}function _c(e,t){var a,r;return e?(r=new x0,e.state=r,r.window=null,a=Cc(e,t),a!==
Mt&&(e.state=null),a):Ee}function y0(e){return _c(e,v0)}var gc=!0,so,lo;function b0(e){if(gc){var t;for(so=new Le.Buf32(512),lo=new Le.Buf32(32),t=0;t<144;)e.lens[t++]=
8;for(;t<256;)e.lens[t++]=9;for(;t<280;)e.lens[t++]=7;for(;t<288;)e.lens[t++]=8;for(hr(mc,e.lens,0,288,so,0,e.work,{bits:9}),t=0;t<32;)e.lens[t++]=5;hr(vc,e.lens,
0,32,lo,0,e.work,{bits:5}),gc=!1}e.lencode=so,e.lenbits=9,e.distcode=lo,e.distbits=5}function Lc(e,t,a,r){var i,s=e.state;return s.window===null&&(s.wsize=1<<s.
wbits,s.wnext=0,s.whave=0,s.window=new Le.Buf8(s.wsize)),r>=s.wsize?(Le.arraySet(s.window,t,a-s.wsize,s.wsize,0),s.wnext=0,s.whave=s.wsize):(i=s.wsize-s.wnext,i>
r&&(i=r),Le.arraySet(s.window,t,a-r,i,s.wnext),r-=i,r?(Le.arraySet(s.window,t,a-r,r,0),s.wnext=r,s.whave=s.wsize):(s.wnext+=i,s.wnext===s.wsize&&(s.wnext=0),s.whave<
s.wsize&&(s.whave+=i))),0}function w0(e,t){var a,r,i,s,l,A,c,n,o,f,d,h,u,p,g=0,m,v,x,b,y,F,N,S,D=new Le.Buf8(4),B,C,G=[16,17,18,0,8,7,9,6,10,5,11,4,12,3,13,2,14,
1,15];if(!e||!e.state||!e.output||!e.input&&e.avail_in!==0)return Ee;a=e.state,a.mode===lt&&(a.mode=io),l=e.next_out,i=e.output,c=e.avail_out,s=e.next_in,r=e.input,
A=e.avail_in,n=a.hold,o=a.bits,f=A,d=c,S=Mt;e:for(;;)switch(a.mode){case yc:if(a.wrap===0){a.mode=io;break}for(;o<16;){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}if(a.
wrap&2&&n===35615){a.check=0,D[0]=n&255,D[1]=n>>>8&255,a.check=Ye(a.check,D,2,0),n=0,o=0,a.mode=YA;break}if(a.flags=0,a.head&&(a.head.done=!1),!(a.wrap&1)||(((n&
255)<<8)+(n>>8))%31){e.msg="incorrect header check",a.mode=Z;break}if((n&15)!==HA){e.msg="unknown compression method",a.mode=Z;break}if(n>>>=4,o-=4,N=(n&15)+8,a.
wbits===0)a.wbits=N;else if(N>a.wbits){e.msg="invalid window size",a.mode=Z;break}a.dmax=1<<N,e.adler=a.check=1,a.mode=n&512?ac:lt,n=0,o=0;break;case YA:for(;o<
16;){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}if(a.flags=n,(a.flags&255)!==HA){e.msg="unknown compression method",a.mode=Z;break}if(a.flags&57344){e.msg="unknown \
header flags set",a.mode=Z;break}a.head&&(a.head.text=n>>8&1),a.flags&512&&(D[0]=n&255,D[1]=n>>>8&255,a.check=Ye(a.check,D,2,0)),n=0,o=0,a.mode=ZA;case ZA:for(;o<
32;){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}a.head&&(a.head.time=n),a.flags&512&&(D[0]=n&255,D[1]=n>>>8&255,D[2]=n>>>16&255,D[3]=n>>>24&255,a.check=Ye(a.check,D,
4,0)),n=0,o=0,a.mode=JA;case JA:for(;o<16;){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}a.head&&(a.head.xflags=n&255,a.head.os=n>>8),a.flags&512&&(D[0]=n&255,D[1]=n>>>
8&255,a.check=Ye(a.check,D,2,0)),n=0,o=0,a.mode=KA;case KA:if(a.flags&1024){for(;o<16;){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}a.length=n,a.head&&(a.head.extra_len=
n),a.flags&512&&(D[0]=n&255,D[1]=n>>>8&255,a.check=Ye(a.check,D,2,0)),n=0,o=0}else a.head&&(a.head.extra=null);a.mode=jA;case jA:if(a.flags&1024&&(h=a.length,h>
A&&(h=A),h&&(a.head&&(N=a.head.extra_len-a.length,a.head.extra||(a.head.extra=new Array(a.head.extra_len)),Le.arraySet(a.head.extra,r,s,h,N)),a.flags&512&&(a.check=
Ye(a.check,r,h,s)),A-=h,s+=h,a.length-=h),a.length))break e;a.length=0,a.mode=$A;case $A:if(a.flags&2048){if(A===0)break e;h=0;do N=r[s+h++],a.head&&N&&a.length<
65536&&(a.head.name+=String.fromCharCode(N));while(N&&h<A);if(a.flags&512&&(a.check=Ye(a.check,r,h,s)),A-=h,s+=h,N)break e}else a.head&&(a.head.name=null);a.length=
0,a.mode=ec;case ec:if(a.flags&4096){if(A===0)break e;h=0;do N=r[s+h++],a.head&&N&&a.length<65536&&(a.head.comment+=String.fromCharCode(N));while(N&&h<A);if(a.flags&
512&&(a.check=Ye(a.check,r,h,s)),A-=h,s+=h,N)break e}else a.head&&(a.head.comment=null);a.mode=tc;case tc:if(a.flags&512){for(;o<16;){if(A===0)break e;A--,n+=r[s++]<<
o,o+=8}if(n!==(a.check&65535)){e.msg="header crc mismatch",a.mode=Z;break}n=0,o=0}a.head&&(a.head.hcrc=a.flags>>9&1,a.head.done=!0),e.adler=a.check=0,a.mode=lt;
break;case ac:for(;o<32;){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}e.adler=a.check=pc(n),n=0,o=0,a.mode=fi;case fi:if(a.havedict===0)return e.next_out=l,e.avail_out=
c,e.next_in=s,e.avail_in=A,a.hold=n,a.bits=o,d0;e.adler=a.check=1,a.mode=lt;case lt:if(t===c0||t===li)break e;case io:if(a.last){n>>>=o&7,o-=o&7,a.mode=oo;break}
for(;o<3;){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}switch(a.last=n&1,n>>>=1,o-=1,n&3){case 0:a.mode=rc;break;case 1:if(b0(a),a.mode=Ai,t===li){n>>>=2,o-=2;break e}
break;case 2:a.mode=nc;break;case 3:e.msg="invalid block type",a.mode=Z}n>>>=2,o-=2;break;case rc:for(n>>>=o&7,o-=o&7;o<32;){if(A===0)break e;A--,n+=r[s++]<<o,o+=
8}if((n&65535)!==(n>>>16^65535)){e.msg="invalid stored block lengths",a.mode=Z;break}if(a.length=n&65535,n=0,o=0,a.mode=no,t===li)break e;case no:a.mode=ic;case ic:
if(h=a.length,h){if(h>A&&(h=A),h>c&&(h=c),h===0)break e;Le.arraySet(i,r,s,h,l),A-=h,s+=h,c-=h,l+=h,a.length-=h;break}a.mode=lt;break;case nc:for(;o<14;){if(A===
0)break e;A--,n+=r[s++]<<o,o+=8}if(a.nlen=(n&31)+257,n>>>=5,o-=5,a.ndist=(n&31)+1,n>>>=5,o-=5,a.ncode=(n&15)+4,n>>>=4,o-=4,a.nlen>286||a.ndist>30){e.msg="too ma\
ny length or distance symbols",a.mode=Z;break}a.have=0,a.mode=oc;case oc:for(;a.have<a.ncode;){for(;o<3;){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}a.lens[G[a.have++]]=
n&7,n>>>=3,o-=3}for(;a.have<19;)a.lens[G[a.have++]]=0;if(a.lencode=a.lendyn,a.lenbits=7,B={bits:a.lenbits},S=hr(A0,a.lens,0,19,a.lencode,0,a.work,B),a.lenbits=B.
bits,S){e.msg="invalid code lengths set",a.mode=Z;break}a.have=0,a.mode=sc;case sc:for(;a.have<a.nlen+a.ndist;){for(;g=a.lencode[n&(1<<a.lenbits)-1],m=g>>>24,v=
g>>>16&255,x=g&65535,!(m<=o);){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}if(x<16)n>>>=m,o-=m,a.lens[a.have++]=x;else{if(x===16){for(C=m+2;o<C;){if(A===0)break e;A--,
n+=r[s++]<<o,o+=8}if(n>>>=m,o-=m,a.have===0){e.msg="invalid bit length repeat",a.mode=Z;break}N=a.lens[a.have-1],h=3+(n&3),n>>>=2,o-=2}else if(x===17){for(C=m+3;o<
C;){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}n>>>=m,o-=m,N=0,h=3+(n&7),n>>>=3,o-=3}else{for(C=m+7;o<C;){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}n>>>=m,o-=m,N=0,h=11+
(n&127),n>>>=7,o-=7}if(a.have+h>a.nlen+a.ndist){e.msg="invalid bit length repeat",a.mode=Z;break}for(;h--;)a.lens[a.have++]=N}}if(a.mode===Z)break;if(a.lens[256]===
0){e.msg="invalid code -- missing end-of-block",a.mode=Z;break}if(a.lenbits=9,B={bits:a.lenbits},S=hr(mc,a.lens,0,a.nlen,a.lencode,0,a.work,B),a.lenbits=B.bits,
S){e.msg="invalid literal/lengths set",a.mode=Z;break}if(a.distbits=6,a.distcode=a.distdyn,B={bits:a.distbits},S=hr(vc,a.lens,a.nlen,a.ndist,a.distcode,0,a.work,
B),a.distbits=B.bits,S){e.msg="invalid distances set",a.mode=Z;break}if(a.mode=Ai,t===li)break e;case Ai:a.mode=ci;case ci:if(A>=6&&c>=258){e.next_out=l,e.avail_out=
c,e.next_in=s,e.avail_in=A,a.hold=n,a.bits=o,l0(e,d),l=e.next_out,i=e.output,c=e.avail_out,s=e.next_in,r=e.input,A=e.avail_in,n=a.hold,o=a.bits,a.mode===lt&&(a.
back=-1);break}for(a.back=0;g=a.lencode[n&(1<<a.lenbits)-1],m=g>>>24,v=g>>>16&255,x=g&65535,!(m<=o);){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}if(v&&(v&240)===0){
for(b=m,y=v,F=x;g=a.lencode[F+((n&(1<<b+y)-1)>>b)],m=g>>>24,v=g>>>16&255,x=g&65535,!(b+m<=o);){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}n>>>=b,o-=b,a.back+=b}if(n>>>=
m,o-=m,a.back+=m,a.length=x,v===0){a.mode=dc;break}if(v&32){a.back=-1,a.mode=lt;break}if(v&64){e.msg="invalid literal/length code",a.mode=Z;break}a.extra=v&15,a.
mode=lc;case lc:if(a.extra){for(C=a.extra;o<C;){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}a.length+=n&(1<<a.extra)-1,n>>>=a.extra,o-=a.extra,a.back+=a.extra}a.was=
a.length,a.mode=Ac;case Ac:for(;g=a.distcode[n&(1<<a.distbits)-1],m=g>>>24,v=g>>>16&255,x=g&65535,!(m<=o);){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}if((v&240)===
0){for(b=m,y=v,F=x;g=a.distcode[F+((n&(1<<b+y)-1)>>b)],m=g>>>24,v=g>>>16&255,x=g&65535,!(b+m<=o);){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}n>>>=b,o-=b,a.back+=b}
if(n>>>=m,o-=m,a.back+=m,v&64){e.msg="invalid distance code",a.mode=Z;break}a.offset=x,a.extra=v&15,a.mode=cc;case cc:if(a.extra){for(C=a.extra;o<C;){if(A===0)break e;
A--,n+=r[s++]<<o,o+=8}a.offset+=n&(1<<a.extra)-1,n>>>=a.extra,o-=a.extra,a.back+=a.extra}if(a.offset>a.dmax){e.msg="invalid distance too far back",a.mode=Z;break}
a.mode=fc;case fc:if(c===0)break e;if(h=d-c,a.offset>h){if(h=a.offset-h,h>a.whave&&a.sane){e.msg="invalid distance too far back",a.mode=Z;break}h>a.wnext?(h-=a.
wnext,u=a.wsize-h):u=a.wnext-h,h>a.length&&(h=a.length),p=a.window}else p=i,u=l-a.offset,h=a.length;h>c&&(h=c),c-=h,a.length-=h;do i[l++]=p[u++];while(--h);a.length===
0&&(a.mode=ci);break;case dc:if(c===0)break e;i[l++]=a.length,c--,a.mode=ci;break;case oo:if(a.wrap){for(;o<32;){if(A===0)break e;A--,n|=r[s++]<<o,o+=8}if(d-=c,
e.total_out+=d,a.total+=d,d&&(e.adler=a.check=a.flags?Ye(a.check,i,d,l-d):Ao(a.check,i,d,l-d)),d=c,(a.flags?n:pc(n))!==a.check){e.msg="incorrect data check",a.mode=
Z;break}n=0,o=0}a.mode=hc;case hc:if(a.wrap&&a.flags){for(;o<32;){if(A===0)break e;A--,n+=r[s++]<<o,o+=8}if(n!==(a.total&4294967295)){e.msg="incorrect length ch\
eck",a.mode=Z;break}n=0,o=0}a.mode=uc;case uc:S=f0;break e;case Z:S=xc;break e;case fo:return co;case u0:default:return Ee}return e.next_out=l,e.avail_out=c,e.next_in=
s,e.avail_in=A,a.hold=n,a.bits=o,(a.wsize||d!==e.avail_out&&a.mode<Z&&(a.mode<oo||t!==VA))&&Lc(e,e.output,e.next_out,d-e.avail_out)?(a.mode=fo,co):(f-=e.avail_in,
d-=e.avail_out,e.total_in+=f,e.total_out+=d,a.total+=d,a.wrap&&d&&(e.adler=a.check=a.flags?Ye(a.check,i,d,e.next_out-d):Ao(a.check,i,d,e.next_out-d)),e.data_type=
a.bits+(a.last?64:0)+(a.mode===lt?128:0)+(a.mode===Ai||a.mode===no?256:0),(f===0&&d===0||t===VA)&&S===Mt&&(S=h0),S)}function C0(e){if(!e||!e.state)return Ee;var t=e.
state;return t.window&&(t.window=null),e.state=null,Mt}function _0(e,t){var a;return!e||!e.state||(a=e.state,(a.wrap&2)===0)?Ee:(a.head=t,t.done=!1,Mt)}function L0(e,t){
var a=t.length,r,i,s;return!e||!e.state||(r=e.state,r.wrap!==0&&r.mode!==fi)?Ee:r.mode===fi&&(i=1,i=Ao(i,t,a,0),i!==r.check)?xc:(s=Lc(e,t,a,a),s?(r.mode=fo,co):
(r.havedict=1,Mt))}ze.inflateReset=wc;ze.inflateReset2=Cc;ze.inflateResetKeep=bc;ze.inflateInit=y0;ze.inflateInit2=_c;ze.inflate=w0;ze.inflateEnd=C0;ze.inflateGetHeader=
_0;ze.inflateSetDictionary=L0;ze.inflateInfo="pako inflate (from Nodeca project)"});var ho=_((_x,Bc)=>{"use strict";Bc.exports={Z_NO_FLUSH:0,Z_PARTIAL_FLUSH:1,Z_SYNC_FLUSH:2,Z_FULL_FLUSH:3,Z_FINISH:4,Z_BLOCK:5,Z_TREES:6,Z_OK:0,Z_STREAM_END:1,Z_NEED_DICT:2,
Z_ERRNO:-1,Z_STREAM_ERROR:-2,Z_DATA_ERROR:-3,Z_BUF_ERROR:-5,Z_NO_COMPRESSION:0,Z_BEST_SPEED:1,Z_BEST_COMPRESSION:9,Z_DEFAULT_COMPRESSION:-1,Z_FILTERED:1,Z_HUFFMAN_ONLY:2,
Z_RLE:3,Z_FIXED:4,Z_DEFAULT_STRATEGY:0,Z_BINARY:0,Z_TEXT:1,Z_UNKNOWN:2,Z_DEFLATED:8}});var Nc=_((Lx,Fc)=>{"use strict";function D0(){this.text=0,this.time=0,this.xflags=0,this.os=0,this.extra=null,this.extra_len=0,this.name="",this.comment="",this.
hcrc=0,this.done=!1}Fc.exports=D0});var Rc=_(pr=>{"use strict";var pa=Dc(),ur=nt(),di=Kn(),te=ho(),uo=$r(),B0=jn(),F0=Nc(),Sc=Object.prototype.toString;function It(e){if(!(this instanceof It))return new It(
e);this.options=ur.assign({chunkSize:16384,windowBits:0,to:""},e||{});var t=this.options;t.raw&&t.windowBits>=0&&t.windowBits<16&&(t.windowBits=-t.windowBits,t.
windowBits===0&&(t.windowBits=-15)),t.windowBits>=0&&t.windowBits<16&&!(e&&e.windowBits)&&(t.windowBits+=32),t.windowBits>15&&t.windowBits<48&&(t.windowBits&15)===
0&&(t.windowBits|=15),this.err=0,this.msg="",this.ended=!1,this.chunks=[],this.strm=new B0,this.strm.avail_out=0;var a=pa.inflateInit2(this.strm,t.windowBits);if(a!==
te.Z_OK)throw new Error(uo[a]);if(this.header=new F0,pa.inflateGetHeader(this.strm,this.header),t.dictionary&&(typeof t.dictionary=="string"?t.dictionary=di.string2buf(
t.dictionary):Sc.call(t.dictionary)==="[object ArrayBuffer]"&&(t.dictionary=new Uint8Array(t.dictionary)),t.raw&&(a=pa.inflateSetDictionary(this.strm,t.dictionary),
a!==te.Z_OK)))throw new Error(uo[a])}It.prototype.push=function(e,t){var a=this.strm,r=this.options.chunkSize,i=this.options.dictionary,s,l,A,c,n,o=!1;if(this.ended)
return!1;l=t===~~t?t:t===!0?te.Z_FINISH:te.Z_NO_FLUSH,typeof e=="string"?a.input=di.binstring2buf(e):Sc.call(e)==="[object ArrayBuffer]"?a.input=new Uint8Array(
e):a.input=e,a.next_in=0,a.avail_in=a.input.length;do{if(a.avail_out===0&&(a.output=new ur.Buf8(r),a.next_out=0,a.avail_out=r),s=pa.inflate(a,te.Z_NO_FLUSH),s===
te.Z_NEED_DICT&&i&&(s=pa.inflateSetDictionary(this.strm,i)),s===te.Z_BUF_ERROR&&o===!0&&(s=te.Z_OK,o=!1),s!==te.Z_STREAM_END&&s!==te.Z_OK)return this.onEnd(s),this.
ended=!0,!1;a.next_out&&(a.avail_out===0||s===te.Z_STREAM_END||a.avail_in===0&&(l===te.Z_FINISH||l===te.Z_SYNC_FLUSH))&&(this.options.to==="string"?(A=di.utf8border(
a.output,a.next_out),c=a.next_out-A,n=di.buf2string(a.output,A),a.next_out=c,a.avail_out=r-c,c&&ur.arraySet(a.output,a.output,A,c,0),this.onData(n)):this.onData(
ur.shrinkBuf(a.output,a.next_out))),a.avail_in===0&&a.avail_out===0&&(o=!0)}while((a.avail_in>0||a.avail_out===0)&&s!==te.Z_STREAM_END);return s===te.Z_STREAM_END&&
(l=te.Z_FINISH),l===te.Z_FINISH?(s=pa.inflateEnd(this.strm),this.onEnd(s),this.ended=!0,s===te.Z_OK):(l===te.Z_SYNC_FLUSH&&(this.onEnd(te.Z_OK),a.avail_out=0),!0)};
It.prototype.onData=function(e){this.chunks.push(e)};It.prototype.onEnd=function(e){e===te.Z_OK&&(this.options.to==="string"?this.result=this.chunks.join(""):this.
result=ur.flattenChunks(this.chunks)),this.chunks=[],this.err=e,this.msg=this.strm.msg};function po(e,t){var a=new It(t);if(a.push(e,!0),a.err)throw a.msg||uo[a.
err];return a.result}function N0(e,t){return t=t||{},t.raw=!0,po(e,t)}pr.Inflate=It;pr.inflate=po;pr.inflateRaw=N0;pr.ungzip=po});var kc=_((Bx,Ec)=>{"use strict";var S0=nt().assign,R0=MA(),T0=Rc(),E0=ho(),Tc={};S0(Tc,R0,T0,E0);Ec.exports=Tc});var Mc=_(ui=>{"use strict";var k0=typeof Uint8Array<"u"&&typeof Uint16Array<"u"&&typeof Uint32Array<"u",P0=kc(),Pc=j(),hi=_e(),M0=k0?"uint8array":"array";ui.magic=
"\b\0";function zt(e,t){hi.call(this,"FlateWorker/"+e),this._pako=null,this._pakoAction=e,this._pakoOptions=t,this.meta={}}Pc.inherits(zt,hi);zt.prototype.processChunk=
function(e){this.meta=e.meta,this._pako===null&&this._createPako(),this._pako.push(Pc.transformTo(M0,e.data),!1)};zt.prototype.flush=function(){hi.prototype.flush.
call(this),this._pako===null&&this._createPako(),this._pako.push([],!0)};zt.prototype.cleanUp=function(){hi.prototype.cleanUp.call(this),this._pako=null};zt.prototype.
_createPako=function(){this._pako=new P0[this._pakoAction]({raw:!0,level:this._pakoOptions.level||-1});var e=this;this._pako.onData=function(t){e.push({data:t,meta:e.
meta})}};ui.compressWorker=function(e){return new zt("Deflate",e)};ui.uncompressWorker=function(){return new zt("Inflate",{})}});var mo=_(go=>{"use strict";var Ic=_e();go.STORE={magic:"\0\0",compressWorker:function(){return new Ic("STORE compression")},uncompressWorker:function(){return new Ic(
"STORE decompression")}};go.DEFLATE=Mc()});var vo=_(Ut=>{"use strict";Ut.LOCAL_FILE_HEADER="PK";Ut.CENTRAL_FILE_HEADER="PK";Ut.CENTRAL_DIRECTORY_END="PK";Ut.ZIP64_CENTRAL_DIRECTORY_LOCATOR="PK\x07";
Ut.ZIP64_CENTRAL_DIRECTORY_END="PK";Ut.DATA_DESCRIPTOR="PK\x07\b"});var Xc=_((Rx,Oc)=>{"use strict";var ga=j(),ma=_e(),xo=ia(),zc=$a(),pi=vo(),V=function(e,t){var a="",r;for(r=0;r<t;r++)a+=String.fromCharCode(e&255),e=e>>>8;return a},
I0=function(e,t){var a=e;return e||(a=t?16893:33204),(a&65535)<<16},z0=function(e){return(e||0)&63},Uc=function(e,t,a,r,i,s){var l=e.file,A=e.compression,c=s!==
xo.utf8encode,n=ga.transformTo("string",s(l.name)),o=ga.transformTo("string",xo.utf8encode(l.name)),f=l.comment,d=ga.transformTo("string",s(f)),h=ga.transformTo(
"string",xo.utf8encode(f)),u=o.length!==l.name.length,p=h.length!==f.length,g,m,v="",x="",b="",y=l.dir,F=l.date,N={crc32:0,compressedSize:0,uncompressedSize:0};
(!t||a)&&(N.crc32=e.crc32,N.compressedSize=e.compressedSize,N.uncompressedSize=e.uncompressedSize);var S=0;t&&(S|=8),!c&&(u||p)&&(S|=2048);var D=0,B=0;y&&(D|=16),
i==="UNIX"?(B=798,D|=I0(l.unixPermissions,y)):(B=20,D|=z0(l.dosPermissions,y)),g=F.getUTCHours(),g=g<<6,g=g|F.getUTCMinutes(),g=g<<5,g=g|F.getUTCSeconds()/2,m=F.
getUTCFullYear()-1980,m=m<<4,m=m|F.getUTCMonth()+1,m=m<<5,m=m|F.getUTCDate(),u&&(x=V(1,1)+V(zc(n),4)+o,v+="up"+V(x.length,2)+x),p&&(b=V(1,1)+V(zc(d),4)+h,v+="uc"+
V(b.length,2)+b);var C="";C+=`
\0`,C+=V(S,2),C+=A.magic,C+=V(g,2),C+=V(m,2),C+=V(N.crc32,4),C+=V(N.compressedSize,4),C+=V(N.uncompressedSize,4),C+=V(n.length,2),C+=V(v.length,2);var G=pi.LOCAL_FILE_HEADER+
C+n+v,$=pi.CENTRAL_FILE_HEADER+V(B,2)+C+V(d.length,2)+"\0\0\0\0"+V(D,4)+V(r,4)+n+v+d;return{fileRecord:G,dirRecord:$}},U0=function(e,t,a,r,i){var s="",l=ga.transformTo(
"string",i(r));return s=pi.CENTRAL_DIRECTORY_END+"\0\0\0\0"+V(e,2)+V(e,2)+V(t,4)+V(a,4)+V(l.length,2)+l,s},O0=function(e){var t="";return t=pi.DATA_DESCRIPTOR+V(
e.crc32,4)+V(e.compressedSize,4)+V(e.uncompressedSize,4),t};function Ue(e,t,a,r){ma.call(this,"ZipFileWorker"),this.bytesWritten=0,this.zipComment=t,this.zipPlatform=
a,this.encodeFileName=r,this.streamFiles=e,this.accumulate=!1,this.contentBuffer=[],this.dirRecords=[],this.currentSourceOffset=0,this.entriesCount=0,this.currentFile=
null,this._sources=[]}ga.inherits(Ue,ma);Ue.prototype.push=function(e){var t=e.meta.percent||0,a=this.entriesCount,r=this._sources.length;this.accumulate?this.contentBuffer.
push(e):(this.bytesWritten+=e.data.length,ma.prototype.push.call(this,{data:e.data,meta:{currentFile:this.currentFile,percent:a?(t+100*(a-r-1))/a:100}}))};Ue.prototype.
openedSource=function(e){this.currentSourceOffset=this.bytesWritten,this.currentFile=e.file.name;var t=this.streamFiles&&!e.file.dir;if(t){var a=Uc(e,t,!1,this.
currentSourceOffset,this.zipPlatform,this.encodeFileName);this.push({data:a.fileRecord,meta:{percent:0}})}else this.accumulate=!0};Ue.prototype.closedSource=function(e){
this.accumulate=!1;var t=this.streamFiles&&!e.file.dir,a=Uc(e,t,!0,this.currentSourceOffset,this.zipPlatform,this.encodeFileName);if(this.dirRecords.push(a.dirRecord),
t)this.push({data:O0(e),meta:{percent:100}});else for(this.push({data:a.fileRecord,meta:{percent:0}});this.contentBuffer.length;)this.push(this.contentBuffer.shift());
this.currentFile=null};Ue.prototype.flush=function(){for(var e=this.bytesWritten,t=0;t<this.dirRecords.length;t++)this.push({data:this.dirRecords[t],meta:{percent:100}});
var a=this.bytesWritten-e,r=U0(this.dirRecords.length,a,e,this.zipComment,this.encodeFileName);this.push({data:r,meta:{percent:100}})};Ue.prototype.prepareNextSource=
function(){this.previous=this._sources.shift(),this.openedSource(this.previous.streamInfo),this.isPaused?this.previous.pause():this.previous.resume()};Ue.prototype.
registerPrevious=function(e){this._sources.push(e);var t=this;return e.on("data",function(a){t.processChunk(a)}),e.on("end",function(){t.closedSource(t.previous.
streamInfo),t._sources.length?t.prepareNextSource():t.end()}),e.on("error",function(a){t.error(a)}),this};Ue.prototype.resume=function(){if(!ma.prototype.resume.
call(this))return!1;if(!this.previous&&this._sources.length)return this.prepareNextSource(),!0;if(!this.previous&&!this._sources.length&&!this.generatedError)return this.
end(),!0};Ue.prototype.error=function(e){var t=this._sources;if(!ma.prototype.error.call(this,e))return!1;for(var a=0;a<t.length;a++)try{t[a].error(e)}catch{}return!0};
Ue.prototype.lock=function(){ma.prototype.lock.call(this);for(var e=this._sources,t=0;t<e.length;t++)e[t].lock()};Oc.exports=Ue});var Gc=_(Wc=>{"use strict";var X0=mo(),W0=Xc(),G0=function(e,t){var a=e||t,r=X0[a];if(!r)throw new Error(a+" is not a valid compression method !");return r};Wc.
generateWorker=function(e,t,a){var r=new W0(t.streamFiles,a,t.platform,t.encodeFileName),i=0;try{e.forEach(function(s,l){i++;var A=G0(l.options.compression,t.compression),
c=l.options.compressionOptions||t.compressionOptions||{},n=l.dir,o=l.date;l._compressWorker(A,c).withStreamInfo("file",{name:s,dir:n,date:o,comment:l.comment||"",
unixPermissions:l.unixPermissions,dosPermissions:l.dosPermissions}).pipe(r)}),r.entriesCount=i}catch(s){r.error(s)}return r}});var Qc=_((Ex,qc)=>{"use strict";var q0=j(),gi=_e();function gr(e,t){gi.call(this,"Nodejs stream input adapter for "+e),this._upstreamEnded=!1,this._bindStream(t)}
q0.inherits(gr,gi);gr.prototype._bindStream=function(e){var t=this;this._stream=e,e.pause(),e.on("data",function(a){t.push({data:a,meta:{percent:0}})}).on("erro\
r",function(a){t.isPaused?this.generatedError=a:t.error(a)}).on("end",function(){t.isPaused?t._upstreamEnded=!0:t.end()})};gr.prototype.pause=function(){return gi.
prototype.pause.call(this)?(this._stream.pause(),!0):!1};gr.prototype.resume=function(){return gi.prototype.resume.call(this)?(this._upstreamEnded?this.end():this.
_stream.resume(),!0):!1};qc.exports=gr});var tf=_((kx,ef)=>{"use strict";var Q0=ia(),mr=j(),Zc=_e(),V0=Cn(),Jc=_n(),Vc=Zr(),H0=Hl(),Y0=Gc(),Hc=Qa(),Z0=Qc(),Kc=function(e,t,a){var r=mr.getTypeOf(t),i,s=mr.
extend(a||{},Jc);s.date=s.date||new Date,s.compression!==null&&(s.compression=s.compression.toUpperCase()),typeof s.unixPermissions=="string"&&(s.unixPermissions=
parseInt(s.unixPermissions,8)),s.unixPermissions&&s.unixPermissions&16384&&(s.dir=!0),s.dosPermissions&&s.dosPermissions&16&&(s.dir=!0),s.dir&&(e=jc(e)),s.createFolders&&
(i=J0(e))&&$c.call(this,i,!0);var l=r==="string"&&s.binary===!1&&s.base64===!1;(!a||typeof a.binary>"u")&&(s.binary=!l);var A=t instanceof Vc&&t.uncompressedSize===
0;(A||s.dir||!t||t.length===0)&&(s.base64=!1,s.binary=!0,t="",s.compression="STORE",r="string");var c=null;t instanceof Vc||t instanceof Zc?c=t:Hc.isNode&&Hc.isStream(
t)?c=new Z0(e,t):c=mr.prepareContent(e,t,s.binary,s.optimizedBinaryString,s.base64);var n=new H0(e,c,s);this.files[e]=n},J0=function(e){e.slice(-1)==="/"&&(e=e.
substring(0,e.length-1));var t=e.lastIndexOf("/");return t>0?e.substring(0,t):""},jc=function(e){return e.slice(-1)!=="/"&&(e+="/"),e},$c=function(e,t){return t=
typeof t<"u"?t:Jc.createFolders,e=jc(e),this.files[e]||Kc.call(this,e,null,{dir:!0,createFolders:t}),this.files[e]};function Yc(e){return Object.prototype.toString.
call(e)==="[object RegExp]"}var K0={load:function(){throw new Error("This method has been removed in JSZip 3.0, please check the upgrade guide.")},forEach:function(e){
var t,a,r;for(t in this.files)r=this.files[t],a=t.slice(this.root.length,t.length),a&&t.slice(0,this.root.length)===this.root&&e(a,r)},filter:function(e){var t=[];
return this.forEach(function(a,r){e(a,r)&&t.push(r)}),t},file:function(e,t,a){if(arguments.length===1)if(Yc(e)){var r=e;return this.filter(function(s,l){return!l.
dir&&r.test(s)})}else{var i=this.files[this.root+e];return i&&!i.dir?i:null}else e=this.root+e,Kc.call(this,e,t,a);return this},folder:function(e){if(!e)return this;
if(Yc(e))return this.filter(function(i,s){return s.dir&&e.test(i)});var t=this.root+e,a=$c.call(this,t),r=this.clone();return r.root=a.name,r},remove:function(e){
e=this.root+e;var t=this.files[e];if(t||(e.slice(-1)!=="/"&&(e+="/"),t=this.files[e]),t&&!t.dir)delete this.files[e];else for(var a=this.filter(function(i,s){return s.
name.slice(0,e.length)===e}),r=0;r<a.length;r++)delete this.files[a[r].name];return this},generate:function(){throw new Error("This method has been removed in J\
SZip 3.0, please check the upgrade guide.")},generateInternalStream:function(e){var t,a={};try{if(a=mr.extend(e||{},{streamFiles:!1,compression:"STORE",compressionOptions:null,
type:"",platform:"DOS",comment:null,mimeType:"application/zip",encodeFileName:Q0.utf8encode}),a.type=a.type.toLowerCase(),a.compression=a.compression.toUpperCase(),
a.type==="binarystring"&&(a.type="string"),!a.type)throw new Error("No output type specified.");mr.checkSupport(a.type),(a.platform==="darwin"||a.platform==="fr\
eebsd"||a.platform==="linux"||a.platform==="sunos")&&(a.platform="UNIX"),a.platform==="win32"&&(a.platform="DOS");var r=a.comment||this.comment||"";t=Y0.generateWorker(
this,a,r)}catch(i){t=new Zc("error"),t.error(i)}return new V0(t,a.type||"string",a.mimeType)},generateAsync:function(e,t){return this.generateInternalStream(e).
accumulate(t)},generateNodeStream:function(e,t){return e=e||{},e.type||(e.type="nodebuffer"),this.generateInternalStream(e).toNodejsStream(t)}};ef.exports=K0});var yo=_((Px,rf)=>{"use strict";var j0=j();function af(e){this.data=e,this.length=e.length,this.index=0,this.zero=0}af.prototype={checkOffset:function(e){this.checkIndex(
this.index+e)},checkIndex:function(e){if(this.length<this.zero+e||e<0)throw new Error("End of data reached (data length = "+this.length+", asked index = "+e+").\
 Corrupted zip ?")},setIndex:function(e){this.checkIndex(e),this.index=e},skip:function(e){this.setIndex(this.index+e)},byteAt:function(){},readInt:function(e){
var t=0,a;for(this.checkOffset(e),a=this.index+e-1;a>=this.index;a--)t=(t<<8)+this.byteAt(a);return this.index+=e,t},readString:function(e){return j0.transformTo(
"string",this.readData(e))},readData:function(){},lastIndexOfSignature:function(){},readAndCheckSignature:function(){},readDate:function(){var e=this.readInt(4);
return new Date(Date.UTC((e>>25&127)+1980,(e>>21&15)-1,e>>16&31,e>>11&31,e>>5&63,(e&31)<<1))}};rf.exports=af});var bo=_((Mx,of)=>{"use strict";var nf=yo(),$0=j();function va(e){nf.call(this,e);for(var t=0;t<this.data.length;t++)e[t]=e[t]&255}$0.inherits(va,nf);va.prototype.
byteAt=function(e){return this.data[this.zero+e]};va.prototype.lastIndexOfSignature=function(e){for(var t=e.charCodeAt(0),a=e.charCodeAt(1),r=e.charCodeAt(2),i=e.
charCodeAt(3),s=this.length-4;s>=0;--s)if(this.data[s]===t&&this.data[s+1]===a&&this.data[s+2]===r&&this.data[s+3]===i)return s-this.zero;return-1};va.prototype.
readAndCheckSignature=function(e){var t=e.charCodeAt(0),a=e.charCodeAt(1),r=e.charCodeAt(2),i=e.charCodeAt(3),s=this.readData(4);return t===s[0]&&a===s[1]&&r===
s[2]&&i===s[3]};va.prototype.readData=function(e){if(this.checkOffset(e),e===0)return[];var t=this.data.slice(this.zero+this.index,this.zero+this.index+e);return this.
index+=e,t};of.exports=va});var Af=_((Ix,lf)=>{"use strict";var sf=yo(),eg=j();function xa(e){sf.call(this,e)}eg.inherits(xa,sf);xa.prototype.byteAt=function(e){return this.data.charCodeAt(
this.zero+e)};xa.prototype.lastIndexOfSignature=function(e){return this.data.lastIndexOf(e)-this.zero};xa.prototype.readAndCheckSignature=function(e){var t=this.
readData(4);return e===t};xa.prototype.readData=function(e){this.checkOffset(e);var t=this.data.slice(this.zero+this.index,this.zero+this.index+e);return this.index+=
e,t};lf.exports=xa});var Co=_((zx,ff)=>{"use strict";var cf=bo(),tg=j();function wo(e){cf.call(this,e)}tg.inherits(wo,cf);wo.prototype.readData=function(e){if(this.checkOffset(e),e===
0)return new Uint8Array(0);var t=this.data.subarray(this.zero+this.index,this.zero+this.index+e);return this.index+=e,t};ff.exports=wo});var uf=_((Ux,hf)=>{"use strict";var df=Co(),ag=j();function _o(e){df.call(this,e)}ag.inherits(_o,df);_o.prototype.readData=function(e){this.checkOffset(e);var t=this.
data.slice(this.zero+this.index,this.zero+this.index+e);return this.index+=e,t};hf.exports=_o});var Lo=_((Ox,gf)=>{"use strict";var mi=j(),pf=rt(),rg=bo(),ig=Af(),ng=uf(),og=Co();gf.exports=function(e){var t=mi.getTypeOf(e);return mi.checkSupport(t),t==="s\
tring"&&!pf.uint8array?new ig(e):t==="nodebuffer"?new ng(e):pf.uint8array?new og(mi.transformTo("uint8array",e)):new rg(mi.transformTo("array",e))}});var yf=_((Xx,xf)=>{"use strict";var Do=Lo(),wt=j(),sg=Zr(),mf=$a(),vi=ia(),xi=mo(),lg=rt(),Ag=0,cg=3,fg=function(e){for(var t in xi)if(Object.prototype.hasOwnProperty.
call(xi,t)&&xi[t].magic===e)return xi[t];return null};function vf(e,t){this.options=e,this.loadOptions=t}vf.prototype={isEncrypted:function(){return(this.bitFlag&
1)===1},useUTF8:function(){return(this.bitFlag&2048)===2048},readLocalPart:function(e){var t,a;if(e.skip(22),this.fileNameLength=e.readInt(2),a=e.readInt(2),this.
fileName=e.readData(this.fileNameLength),e.skip(a),this.compressedSize===-1||this.uncompressedSize===-1)throw new Error("Bug or corrupted zip : didn't get enoug\
h information from the central directory (compressedSize === -1 || uncompressedSize === -1)");if(t=fg(this.compressionMethod),t===null)throw new Error("Corrupte\
d zip : compression "+wt.pretty(this.compressionMethod)+" unknown (inner file : "+wt.transformTo("string",this.fileName)+")");this.decompressed=new sg(this.compressedSize,
this.uncompressedSize,this.crc32,t,e.readData(this.compressedSize))},readCentralPart:function(e){this.versionMadeBy=e.readInt(2),e.skip(2),this.bitFlag=e.readInt(
2),this.compressionMethod=e.readString(2),this.date=e.readDate(),this.crc32=e.readInt(4),this.compressedSize=e.readInt(4),this.uncompressedSize=e.readInt(4);var t=e.
readInt(2);if(this.extraFieldsLength=e.readInt(2),this.fileCommentLength=e.readInt(2),this.diskNumberStart=e.readInt(2),this.internalFileAttributes=e.readInt(2),
this.externalFileAttributes=e.readInt(4),this.localHeaderOffset=e.readInt(4),this.isEncrypted())throw new Error("Encrypted zip are not supported");e.skip(t),this.
readExtraFields(e),this.parseZIP64ExtraField(e),this.fileComment=e.readData(this.fileCommentLength)},processAttributes:function(){this.unixPermissions=null,this.
dosPermissions=null;var e=this.versionMadeBy>>8;this.dir=!!(this.externalFileAttributes&16),e===Ag&&(this.dosPermissions=this.externalFileAttributes&63),e===cg&&
(this.unixPermissions=this.externalFileAttributes>>16&65535),!this.dir&&this.fileNameStr.slice(-1)==="/"&&(this.dir=!0)},parseZIP64ExtraField:function(){if(this.
extraFields[1]){var e=Do(this.extraFields[1].value);this.uncompressedSize===wt.MAX_VALUE_32BITS&&(this.uncompressedSize=e.readInt(8)),this.compressedSize===wt.MAX_VALUE_32BITS&&
(this.compressedSize=e.readInt(8)),this.localHeaderOffset===wt.MAX_VALUE_32BITS&&(this.localHeaderOffset=e.readInt(8)),this.diskNumberStart===wt.MAX_VALUE_32BITS&&
(this.diskNumberStart=e.readInt(4))}},readExtraFields:function(e){var t=e.index+this.extraFieldsLength,a,r,i;for(this.extraFields||(this.extraFields={});e.index+
4<t;)a=e.readInt(2),r=e.readInt(2),i=e.readData(r),this.extraFields[a]={id:a,length:r,value:i};e.setIndex(t)},handleUTF8:function(){var e=lg.uint8array?"uint8ar\
ray":"array";if(this.useUTF8())this.fileNameStr=vi.utf8decode(this.fileName),this.fileCommentStr=vi.utf8decode(this.fileComment);else{var t=this.findExtraFieldUnicodePath();
if(t!==null)this.fileNameStr=t;else{var a=wt.transformTo(e,this.fileName);this.fileNameStr=this.loadOptions.decodeFileName(a)}var r=this.findExtraFieldUnicodeComment();
if(r!==null)this.fileCommentStr=r;else{var i=wt.transformTo(e,this.fileComment);this.fileCommentStr=this.loadOptions.decodeFileName(i)}}},findExtraFieldUnicodePath:function(){
var e=this.extraFields[28789];if(e){var t=Do(e.value);return t.readInt(1)!==1||mf(this.fileName)!==t.readInt(4)?null:vi.utf8decode(t.readData(e.length-5))}return null},
findExtraFieldUnicodeComment:function(){var e=this.extraFields[25461];if(e){var t=Do(e.value);return t.readInt(1)!==1||mf(this.fileComment)!==t.readInt(4)?null:
vi.utf8decode(t.readData(e.length-5))}return null}};xf.exports=vf});var Cf=_((Wx,wf)=>{"use strict";var dg=Lo(),At=j(),Oe=vo(),hg=yf(),ug=rt();function bf(e){this.files=[],this.loadOptions=e}bf.prototype={checkSignature:function(e){
if(!this.reader.readAndCheckSignature(e)){this.reader.index-=4;var t=this.reader.readString(4);throw new Error("Corrupted zip or bug: unexpected signature ("+At.
pretty(t)+", expected "+At.pretty(e)+")")}},isSignature:function(e,t){var a=this.reader.index;this.reader.setIndex(e);var r=this.reader.readString(4),i=r===t;return this.
reader.setIndex(a),i},readBlockEndOfCentral:function(){this.diskNumber=this.reader.readInt(2),this.diskWithCentralDirStart=this.reader.readInt(2),this.centralDirRecordsOnThisDisk=
this.reader.readInt(2),this.centralDirRecords=this.reader.readInt(2),this.centralDirSize=this.reader.readInt(4),this.centralDirOffset=this.reader.readInt(4),this.
zipCommentLength=this.reader.readInt(2);var e=this.reader.readData(this.zipCommentLength),t=ug.uint8array?"uint8array":"array",a=At.transformTo(t,e);this.zipComment=
this.loadOptions.decodeFileName(a)},readBlockZip64EndOfCentral:function(){this.zip64EndOfCentralSize=this.reader.readInt(8),this.reader.skip(4),this.diskNumber=
this.reader.readInt(4),this.diskWithCentralDirStart=this.reader.readInt(4),this.centralDirRecordsOnThisDisk=this.reader.readInt(8),this.centralDirRecords=this.reader.
readInt(8),this.centralDirSize=this.reader.readInt(8),this.centralDirOffset=this.reader.readInt(8),this.zip64ExtensibleData={};for(var e=this.zip64EndOfCentralSize-
44,t=0,a,r,i;t<e;)a=this.reader.readInt(2),r=this.reader.readInt(4),i=this.reader.readData(r),this.zip64ExtensibleData[a]={id:a,length:r,value:i}},readBlockZip64EndOfCentralLocator:function(){
if(this.diskWithZip64CentralDirStart=this.reader.readInt(4),this.relativeOffsetEndOfZip64CentralDir=this.reader.readInt(8),this.disksCount=this.reader.readInt(4),
this.disksCount>1)throw new Error("Multi-volumes zip are not supported")},readLocalFiles:function(){var e,t;for(e=0;e<this.files.length;e++)t=this.files[e],this.
reader.setIndex(t.localHeaderOffset),this.checkSignature(Oe.LOCAL_FILE_HEADER),t.readLocalPart(this.reader),t.handleUTF8(),t.processAttributes()},readCentralDir:function(){
var e;for(this.reader.setIndex(this.centralDirOffset);this.reader.readAndCheckSignature(Oe.CENTRAL_FILE_HEADER);)e=new hg({zip64:this.zip64},this.loadOptions),e.
readCentralPart(this.reader),this.files.push(e);if(this.centralDirRecords!==this.files.length&&this.centralDirRecords!==0&&this.files.length===0)throw new Error(
"Corrupted zip or bug: expected "+this.centralDirRecords+" records in central dir, got "+this.files.length)},readEndOfCentral:function(){var e=this.reader.lastIndexOfSignature(
Oe.CENTRAL_DIRECTORY_END);if(e<0){var t=!this.isSignature(0,Oe.LOCAL_FILE_HEADER);throw t?new Error("Can't find end of central directory : is this a zip file ? \
If it is, see https://stuk.github.io/jszip/documentation/howto/read_zip.html"):new Error("Corrupted zip: can't find end of central directory")}this.reader.setIndex(
e);var a=e;if(this.checkSignature(Oe.CENTRAL_DIRECTORY_END),this.readBlockEndOfCentral(),this.diskNumber===At.MAX_VALUE_16BITS||this.diskWithCentralDirStart===At.
MAX_VALUE_16BITS||this.centralDirRecordsOnThisDisk===At.MAX_VALUE_16BITS||this.centralDirRecords===At.MAX_VALUE_16BITS||this.centralDirSize===At.MAX_VALUE_32BITS||
this.centralDirOffset===At.MAX_VALUE_32BITS){if(this.zip64=!0,e=this.reader.lastIndexOfSignature(Oe.ZIP64_CENTRAL_DIRECTORY_LOCATOR),e<0)throw new Error("Corrup\
ted zip: can't find the ZIP64 end of central directory locator");if(this.reader.setIndex(e),this.checkSignature(Oe.ZIP64_CENTRAL_DIRECTORY_LOCATOR),this.readBlockZip64EndOfCentralLocator(),
!this.isSignature(this.relativeOffsetEndOfZip64CentralDir,Oe.ZIP64_CENTRAL_DIRECTORY_END)&&(this.relativeOffsetEndOfZip64CentralDir=this.reader.lastIndexOfSignature(
Oe.ZIP64_CENTRAL_DIRECTORY_END),this.relativeOffsetEndOfZip64CentralDir<0))throw new Error("Corrupted zip: can't find the ZIP64 end of central directory");this.
reader.setIndex(this.relativeOffsetEndOfZip64CentralDir),this.checkSignature(Oe.ZIP64_CENTRAL_DIRECTORY_END),this.readBlockZip64EndOfCentral()}var r=this.centralDirOffset+
this.centralDirSize;this.zip64&&(r+=20,r+=12+this.zip64EndOfCentralSize);var i=a-r;if(i>0)this.isSignature(a,Oe.CENTRAL_FILE_HEADER)||(this.reader.zero=i);else if(i<
0)throw new Error("Corrupted zip: missing "+Math.abs(i)+" bytes.")},prepareReader:function(e){this.reader=dg(e)},load:function(e){this.prepareReader(e),this.readEndOfCentral(),
this.readCentralDir(),this.readLocalFiles()}};wf.exports=bf});var Df=_((Gx,Lf)=>{"use strict";var Bo=j(),yi=ta(),pg=ia(),gg=Cf(),mg=Bn(),_f=Qa();function vg(e){return new yi.Promise(function(t,a){var r=e.decompressed.getContentWorker().
pipe(new mg);r.on("error",function(i){a(i)}).on("end",function(){r.streamInfo.crc32!==e.decompressed.crc32?a(new Error("Corrupted zip : CRC32 mismatch")):t()}).
resume()})}Lf.exports=function(e,t){var a=this;return t=Bo.extend(t||{},{base64:!1,checkCRC32:!1,optimizedBinaryString:!1,createFolders:!1,decodeFileName:pg.utf8decode}),
_f.isNode&&_f.isStream(e)?yi.Promise.reject(new Error("JSZip can't accept a stream when loading a zip file.")):Bo.prepareContent("the loaded zip file",e,!0,t.optimizedBinaryString,
t.base64).then(function(r){var i=new gg(t);return i.load(r),i}).then(function(i){var s=[yi.Promise.resolve(i)],l=i.files;if(t.checkCRC32)for(var A=0;A<l.length;A++)
s.push(vg(l[A]));return yi.Promise.all(s)}).then(function(i){for(var s=i.shift(),l=s.files,A=0;A<l.length;A++){var c=l[A],n=c.fileNameStr,o=Bo.resolve(c.fileNameStr);
a.file(o,c.decompressed,{binary:!0,optimizedBinaryString:!0,date:c.date,dir:c.dir,comment:c.fileCommentStr.length?c.fileCommentStr:null,unixPermissions:c.unixPermissions,
dosPermissions:c.dosPermissions,createFolders:t.createFolders}),c.dir||(a.file(o).unsafeOriginalName=n)}return s.zipComment.length&&(a.comment=s.zipComment),a})}});var Fo=_((qx,Bf)=>{"use strict";function ke(){if(!(this instanceof ke))return new ke;if(arguments.length)throw new Error("The constructor with parameters has be\
en removed in JSZip 3.0, please check the upgrade guide.");this.files=Object.create(null),this.comment=null,this.root="",this.clone=function(){var e=new ke;for(var t in this)
typeof this[t]!="function"&&(e[t]=this[t]);return e}}ke.prototype=tf();ke.prototype.loadAsync=Df();ke.support=rt();ke.defaults=_n();ke.version="3.10.1";ke.loadAsync=
function(e,t){return new ke().loadAsync(e,t)};ke.external=ta();Bf.exports=ke});var Qf=_(Y=>{"use strict";Object.defineProperty(Y,"__esModule",{value:!0});Y.CHAR=`	
\r -\uD7FF\uE000-\uFFFD\u{10000}-\u{10FFFF}`;Y.S=` 	\r
`;Y.NAME_START_CHAR=":A-Z_a-z\xC0-\xD6\xD8-\xF6\xF8-\u02FF\u0370-\u037D\u037F-\u1FFF\u200C\u200D\u2070-\u218F\u2C00-\u2FEF\u3001-\uD7FF\uF900-\uFDCF\uFDF0-\uFFFD\u{10000}-\u{EFFFF}";
Y.NAME_CHAR="-"+Y.NAME_START_CHAR+".0-9\xB7\u0300-\u036F\u203F-\u2040";Y.CHAR_RE=new RegExp("^["+Y.CHAR+"]$","u");Y.S_RE=new RegExp("^["+Y.S+"]+$","u");Y.NAME_START_CHAR_RE=
new RegExp("^["+Y.NAME_START_CHAR+"]$","u");Y.NAME_CHAR_RE=new RegExp("^["+Y.NAME_CHAR+"]$","u");Y.NAME_RE=new RegExp("^["+Y.NAME_START_CHAR+"]["+Y.NAME_CHAR+"]\
*$","u");Y.NMTOKEN_RE=new RegExp("^["+Y.NAME_CHAR+"]+$","u");var Zo=9,Jo=10,Ko=13,jo=32;Y.S_LIST=[jo,Jo,Ko,Zo];function pm(e){return e>=jo&&e<=55295||e===Jo||e===
Ko||e===Zo||e>=57344&&e<=65533||e>=65536&&e<=1114111}Y.isChar=pm;function gm(e){return e===jo||e===Jo||e===Ko||e===Zo}Y.isS=gm;function qf(e){return e>=65&&e<=90||
e>=97&&e<=122||e===58||e===95||e===8204||e===8205||e>=192&&e<=214||e>=216&&e<=246||e>=248&&e<=767||e>=880&&e<=893||e>=895&&e<=8191||e>=8304&&e<=8591||e>=11264&&
e<=12271||e>=12289&&e<=55295||e>=63744&&e<=64975||e>=65008&&e<=65533||e>=65536&&e<=983039}Y.isNameStartChar=qf;function mm(e){return qf(e)||e>=48&&e<=57||e===45||
e===46||e===183||e>=768&&e<=879||e>=8255&&e<=8256}Y.isNameChar=mm});var Kf=_(q=>{"use strict";Object.defineProperty(q,"__esModule",{value:!0});q.CHAR="-\uD7FF\uE000-\uFFFD\u{10000}-\u{10FFFF}";q.RESTRICTED_CHAR="-\b\v\f-\x7F-\x84\x86-\x9F";
q.S=` 	\r
`;q.NAME_START_CHAR=":A-Z_a-z\xC0-\xD6\xD8-\xF6\xF8-\u02FF\u0370-\u037D\u037F-\u1FFF\u200C\u200D\u2070-\u218F\u2C00-\u2FEF\u3001-\uD7FF\uF900-\uFDCF\uFDF0-\uFFFD\u{10000}-\u{EFFFF}";
q.NAME_CHAR="-"+q.NAME_START_CHAR+".0-9\xB7\u0300-\u036F\u203F-\u2040";q.CHAR_RE=new RegExp("^["+q.CHAR+"]$","u");q.RESTRICTED_CHAR_RE=new RegExp("^["+q.RESTRICTED_CHAR+
"]$","u");q.S_RE=new RegExp("^["+q.S+"]+$","u");q.NAME_START_CHAR_RE=new RegExp("^["+q.NAME_START_CHAR+"]$","u");q.NAME_CHAR_RE=new RegExp("^["+q.NAME_CHAR+"]$",
"u");q.NAME_RE=new RegExp("^["+q.NAME_START_CHAR+"]["+q.NAME_CHAR+"]*$","u");q.NMTOKEN_RE=new RegExp("^["+q.NAME_CHAR+"]+$","u");var Vf=9,Hf=10,Yf=13,Zf=32;q.S_LIST=
[Zf,Hf,Yf,Vf];function vm(e){return e>=1&&e<=55295||e>=57344&&e<=65533||e>=65536&&e<=1114111}q.isChar=vm;function xm(e){return e>=1&&e<=8||e===11||e===12||e>=14&&
e<=31||e>=127&&e<=132||e>=134&&e<=159}q.isRestrictedChar=xm;function ym(e){return e===9||e===10||e===13||e>31&&e<127||e===133||e>159&&e<=55295||e>=57344&&e<=65533||
e>=65536&&e<=1114111}q.isCharAndNotRestricted=ym;function bm(e){return e===Zf||e===Hf||e===Yf||e===Vf}q.isS=bm;function Jf(e){return e>=65&&e<=90||e>=97&&e<=122||
e===58||e===95||e===8204||e===8205||e>=192&&e<=214||e>=216&&e<=246||e>=248&&e<=767||e>=880&&e<=893||e>=895&&e<=8191||e>=8304&&e<=8591||e>=11264&&e<=12271||e>=12289&&
e<=55295||e>=63744&&e<=64975||e>=65008&&e<=65533||e>=65536&&e<=983039}q.isNameStartChar=Jf;function wm(e){return Jf(e)||e>=48&&e<=57||e===45||e===46||e===183||e>=
768&&e<=879||e>=8255&&e<=8256}q.isNameChar=wm});var $f=_(be=>{"use strict";Object.defineProperty(be,"__esModule",{value:!0});be.NC_NAME_START_CHAR="A-Z_a-z\xC0-\xD6\xD8-\xF6\xF8-\u02FF\u0370-\u037D\u037F-\u1FFF\u200C-\u200D\u2070-\u218F\u2C00-\u2FEF\u3001-\uD7FF\uF900-\uFDCF\uFDF0-\uFFFD\u{10000}-\u{EFFFF}";
be.NC_NAME_CHAR="-"+be.NC_NAME_START_CHAR+".0-9\xB7\u0300-\u036F\u203F-\u2040";be.NC_NAME_START_CHAR_RE=new RegExp("^["+be.NC_NAME_START_CHAR+"]$","u");be.NC_NAME_CHAR_RE=
new RegExp("^["+be.NC_NAME_CHAR+"]$","u");be.NC_NAME_RE=new RegExp("^["+be.NC_NAME_START_CHAR+"]["+be.NC_NAME_CHAR+"]*$","u");function jf(e){return e>=65&&e<=90||
e===95||e>=97&&e<=122||e>=192&&e<=214||e>=216&&e<=246||e>=248&&e<=767||e>=880&&e<=893||e>=895&&e<=8191||e>=8204&&e<=8205||e>=8304&&e<=8591||e>=11264&&e<=12271||
e>=12289&&e<=55295||e>=63744&&e<=64975||e>=65008&&e<=65533||e>=65536&&e<=983039}be.isNCNameStartChar=jf;function Cm(e){return jf(e)||e===45||e===46||e>=48&&e<=57||
e===183||e>=768&&e<=879||e>=8255&&e<=8256}be.isNCNameChar=Cm});var xd=_(Ta=>{"use strict";Object.defineProperty(Ta,"__esModule",{value:!0});Ta.SaxesParser=Ta.EVENTS=void 0;var Ea=Qf(),_m=Kf(),ds=$f(),we=Ea.isS,Lm=Ea.isChar,
_r=Ea.isNameStartChar,ed=Ea.isNameChar,ud=Ea.S_LIST,Dm=Ea.NAME_RE,Bm=_m.isChar,Fm=ds.isNCNameStartChar,Nm=ds.isNCNameChar,Sm=ds.NC_NAME_RE,ki="http://www.w3.org\
/XML/1998/namespace",Ra="http://www.w3.org/2000/xmlns/",Rm={__proto__:null,xml:ki,xmlns:Ra},Tm={__proto__:null,amp:"&",gt:">",lt:"<",quot:'"',apos:"'"},J=-1,Ze=-2,
td=0,Em=1,$o=2,km=3,Fa=4,Pm=5,Mm=6,Im=7,es=8,zm=9,Um=10,Om=11,Xm=12,ve=13,Ni=14,ts=15,Wm=16,as=17,Gm=18,qm=19,rs=20,Qm=21,Vm=22,Hm=23,ad=24,is=25,Si=26,rd=27,Ym=28,
Zm=29,id=30,Jm=31,Km=32,qt=33,jm=34,ns=35,Lr=36,os=37,$m=38,nd=39,od=40,ev=41,sd=42,tv=43,av=44,ss=9,Xe=10,ls=13,ld=32,Ad=33,pd=34,Dr=38,gd=39,Ri=45,Ti=47,rv=59,
Lt=60,Na=61,oe=62,de=63,md=91,Sa=93,cd=133,fd=8232,Ei=e=>e===pd||e===gd,vd=[pd,gd],iv=[...vd,md,oe],nv=[...vd,Lt,Sa],ov=[Na,de,...ud],sv=[...ud,oe,Dr,Lt];function cs(e,t,a){
switch(t){case"xml":a!==ki&&e.fail(`xml prefix must be bound to ${ki}.`);break;case"xmlns":a!==Ra&&e.fail(`xmlns prefix must be bound to ${Ra}.`);break;default:}
switch(a){case Ra:e.fail(t===""?`the default namespace may not be set to ${a}.`:`may not assign a prefix (even "xmlns") to the URI ${Ra}.`);break;case ki:switch(t){case"\
xml":break;case"":e.fail(`the default namespace may not be set to ${a}.`);break;default:e.fail("may not assign the xml namespace to another prefix.")}break;default:}}
function lv(e,t){for(let a of Object.keys(t))cs(e,a,t[a])}var Av=e=>Sm.test(e),cv=e=>Dm.test(e),Qt=0,dd=1,As=2;Ta.EVENTS=["xmldecl","text","processinginstructio\
n","doctype","comment","opentagstart","attribute","opentag","closetag","cdata","error","end","ready"];var hd={xmldecl:"xmldeclHandler",text:"textHandler",processinginstruction:"\
piHandler",doctype:"doctypeHandler",comment:"commentHandler",opentagstart:"openTagStartHandler",attribute:"attributeHandler",opentag:"openTagHandler",closetag:"\
closeTagHandler",cdata:"cdataHandler",error:"errorHandler",end:"endHandler",ready:"readyHandler"},fs=class{constructor(t){this.opt=t??{},this.fragmentOpt=!!this.
opt.fragment;let a=this.xmlnsOpt=!!this.opt.xmlns;if(this.trackPosition=this.opt.position!==!1,this.fileName=this.opt.fileName,a){this.nameStartCheck=Fm,this.nameCheck=
Nm,this.isName=Av,this.processAttribs=this.processAttribsNS,this.pushAttrib=this.pushAttribNS,this.ns=Object.assign({__proto__:null},Rm);let r=this.opt.additionalNamespaces;
r!=null&&(lv(this,r),Object.assign(this.ns,r))}else this.nameStartCheck=_r,this.nameCheck=ed,this.isName=cv,this.processAttribs=this.processAttribsPlain,this.pushAttrib=
this.pushAttribPlain;this.stateTable=[this.sBegin,this.sBeginWhitespace,this.sDoctype,this.sDoctypeQuote,this.sDTD,this.sDTDQuoted,this.sDTDOpenWaka,this.sDTDOpenWakaBang,
this.sDTDComment,this.sDTDCommentEnding,this.sDTDCommentEnded,this.sDTDPI,this.sDTDPIEnding,this.sText,this.sEntity,this.sOpenWaka,this.sOpenWakaBang,this.sComment,
this.sCommentEnding,this.sCommentEnded,this.sCData,this.sCDataEnding,this.sCDataEnding2,this.sPIFirstChar,this.sPIRest,this.sPIBody,this.sPIEnding,this.sXMLDeclNameStart,
this.sXMLDeclName,this.sXMLDeclEq,this.sXMLDeclValueStart,this.sXMLDeclValue,this.sXMLDeclSeparator,this.sXMLDeclEnding,this.sOpenTag,this.sOpenTagSlash,this.sAttrib,
this.sAttribName,this.sAttribNameSawWhite,this.sAttribValue,this.sAttribValueQuoted,this.sAttribValueClosed,this.sAttribValueUnquoted,this.sCloseTag,this.sCloseTagSawWhite],
this._init()}get closed(){return this._closed}_init(){var t;this.openWakaBang="",this.text="",this.name="",this.piTarget="",this.entity="",this.q=null,this.tags=
[],this.tag=null,this.topNS=null,this.chunk="",this.chunkPosition=0,this.i=0,this.prevI=0,this.carriedFromPrevious=void 0,this.forbiddenState=Qt,this.attribList=
[];let{fragmentOpt:a}=this;this.state=a?ve:td,this.reportedTextBeforeRoot=this.reportedTextAfterRoot=this.closedRoot=this.sawRoot=a,this.xmlDeclPossible=!a,this.
xmlDeclExpects=["version"],this.entityReturnState=void 0;let{defaultXMLVersion:r}=this.opt;if(r===void 0){if(this.opt.forceXMLVersion===!0)throw new Error("forc\
eXMLVersion set but defaultXMLVersion is not set");r="1.0"}this.setXMLVersion(r),this.positionAtNewLine=0,this.doctype=!1,this._closed=!1,this.xmlDecl={version:void 0,
encoding:void 0,standalone:void 0},this.line=1,this.column=0,this.ENTITIES=Object.create(Tm),(t=this.readyHandler)===null||t===void 0||t.call(this)}get position(){
return this.chunkPosition+this.i}get columnIndex(){return this.position-this.positionAtNewLine}on(t,a){this[hd[t]]=a}off(t){this[hd[t]]=void 0}makeError(t){var a;
let r=(a=this.fileName)!==null&&a!==void 0?a:"";return this.trackPosition&&(r.length>0&&(r+=":"),r+=`${this.line}:${this.column}`),r.length>0&&(r+=": "),new Error(
r+t)}fail(t){let a=this.makeError(t),r=this.errorHandler;if(r===void 0)throw a;return r(a),this}write(t){if(this.closed)return this.fail("cannot write after clo\
se; assign an onready handler.");let a=!1;t===null?(a=!0,t=""):typeof t=="object"&&(t=t.toString()),this.carriedFromPrevious!==void 0&&(t=`${this.carriedFromPrevious}${t}`,
this.carriedFromPrevious=void 0);let r=t.length,i=t.charCodeAt(r-1);!a&&(i===ls||i>=55296&&i<=56319)&&(this.carriedFromPrevious=t[r-1],r--,t=t.slice(0,r));let{stateTable:s}=this;
for(this.chunk=t,this.i=0;this.i<r;)s[this.state].call(this);return this.chunkPosition+=r,a?this.end():this}close(){return this.write(null)}getCode10(){let{chunk:t,
i:a}=this;if(this.prevI=a,this.i=a+1,a>=t.length)return J;let r=t.charCodeAt(a);if(this.column++,r<55296){if(r>=ld||r===ss)return r;switch(r){case Xe:return this.
line++,this.column=0,this.positionAtNewLine=this.position,Xe;case ls:return t.charCodeAt(a+1)===Xe&&(this.i=a+2),this.line++,this.column=0,this.positionAtNewLine=
this.position,Ze;default:return this.fail("disallowed character."),r}}if(r>56319)return r>=57344&&r<=65533||this.fail("disallowed character."),r;let i=65536+(r-
55296)*1024+(t.charCodeAt(a+1)-56320);return this.i=a+2,i>1114111&&this.fail("disallowed character."),i}getCode11(){let{chunk:t,i:a}=this;if(this.prevI=a,this.i=
a+1,a>=t.length)return J;let r=t.charCodeAt(a);if(this.column++,r<55296){if(r>31&&r<127||r>159&&r!==fd||r===ss)return r;switch(r){case Xe:return this.line++,this.
column=0,this.positionAtNewLine=this.position,Xe;case ls:{let s=t.charCodeAt(a+1);(s===Xe||s===cd)&&(this.i=a+2)}case cd:case fd:return this.line++,this.column=
0,this.positionAtNewLine=this.position,Ze;default:return this.fail("disallowed character."),r}}if(r>56319)return r>=57344&&r<=65533||this.fail("disallowed chara\
cter."),r;let i=65536+(r-55296)*1024+(t.charCodeAt(a+1)-56320);return this.i=a+2,i>1114111&&this.fail("disallowed character."),i}getCodeNorm(){let t=this.getCode();
return t===Ze?Xe:t}unget(){this.i=this.prevI,this.column--}captureTo(t){let{i:a}=this,{chunk:r}=this;for(;;){let i=this.getCode(),s=i===Ze,l=s?Xe:i;if(l===J||t.
includes(l))return this.text+=r.slice(a,this.prevI),l;s&&(this.text+=`${r.slice(a,this.prevI)}
`,a=this.i)}}captureToChar(t){let{i:a}=this,{chunk:r}=this;for(;;){let i=this.getCode();switch(i){case Ze:this.text+=`${r.slice(a,this.prevI)}
`,a=this.i,i=Xe;break;case J:return this.text+=r.slice(a),!1;default:}if(i===t)return this.text+=r.slice(a,this.prevI),!0}}captureNameChars(){let{chunk:t,i:a}=this;
for(;;){let r=this.getCode();if(r===J)return this.name+=t.slice(a),J;if(!ed(r))return this.name+=t.slice(a,this.prevI),r===Ze?Xe:r}}skipSpaces(){for(;;){let t=this.
getCodeNorm();if(t===J||!we(t))return t}}setXMLVersion(t){this.currentXMLVersion=t,t==="1.0"?(this.isChar=Lm,this.getCode=this.getCode10):(this.isChar=Bm,this.getCode=
this.getCode11)}sBegin(){this.chunk.charCodeAt(0)===65279&&(this.i++,this.column++),this.state=Em}sBeginWhitespace(){let t=this.i,a=this.skipSpaces();switch(this.
prevI!==t&&(this.xmlDeclPossible=!1),a){case Lt:if(this.state=ts,this.text.length!==0)throw new Error("no-empty text at start");break;case J:break;default:this.
unget(),this.state=ve,this.xmlDeclPossible=!1}}sDoctype(){var t;let a=this.captureTo(iv);switch(a){case oe:{(t=this.doctypeHandler)===null||t===void 0||t.call(this,
this.text),this.text="",this.state=ve,this.doctype=!0;break}case J:break;default:this.text+=String.fromCodePoint(a),a===md?this.state=Fa:Ei(a)&&(this.state=km,this.
q=a)}}sDoctypeQuote(){let t=this.q;this.captureToChar(t)&&(this.text+=String.fromCodePoint(t),this.q=null,this.state=$o)}sDTD(){let t=this.captureTo(nv);t!==J&&
(this.text+=String.fromCodePoint(t),t===Sa?this.state=$o:t===Lt?this.state=Mm:Ei(t)&&(this.state=Pm,this.q=t))}sDTDQuoted(){let t=this.q;this.captureToChar(t)&&
(this.text+=String.fromCodePoint(t),this.state=Fa,this.q=null)}sDTDOpenWaka(){let t=this.getCodeNorm();switch(this.text+=String.fromCodePoint(t),t){case Ad:this.
state=Im,this.openWakaBang="";break;case de:this.state=Om;break;default:this.state=Fa}}sDTDOpenWakaBang(){let t=String.fromCodePoint(this.getCodeNorm()),a=this.
openWakaBang+=t;this.text+=t,a!=="-"&&(this.state=a==="--"?es:Fa,this.openWakaBang="")}sDTDComment(){this.captureToChar(Ri)&&(this.text+="-",this.state=zm)}sDTDCommentEnding(){
let t=this.getCodeNorm();this.text+=String.fromCodePoint(t),this.state=t===Ri?Um:es}sDTDCommentEnded(){let t=this.getCodeNorm();this.text+=String.fromCodePoint(
t),t===oe?this.state=Fa:(this.fail("malformed comment."),this.state=es)}sDTDPI(){this.captureToChar(de)&&(this.text+="?",this.state=Xm)}sDTDPIEnding(){let t=this.
getCodeNorm();this.text+=String.fromCodePoint(t),t===oe&&(this.state=Fa)}sText(){this.tags.length!==0?this.handleTextInRoot():this.handleTextOutsideRoot()}sEntity(){
let{i:t}=this,{chunk:a}=this;e:for(;;)switch(this.getCode()){case Ze:this.entity+=`${a.slice(t,this.prevI)}
`,t=this.i;break;case rv:{let{entityReturnState:r}=this,i=this.entity+a.slice(t,this.prevI);this.state=r;let s;i===""?(this.fail("empty entity name."),s="&;"):(s=
this.parseEntity(i),this.entity=""),(r!==ve||this.textHandler!==void 0)&&(this.text+=s);break e}case J:this.entity+=a.slice(t);break e;default:}}sOpenWaka(){let t=this.
getCode();if(_r(t))this.state=jm,this.unget(),this.xmlDeclPossible=!1;else switch(t){case Ti:this.state=tv,this.xmlDeclPossible=!1;break;case Ad:this.state=Wm,this.
openWakaBang="",this.xmlDeclPossible=!1;break;case de:this.state=Hm;break;default:this.fail("disallowed character in tag name"),this.state=ve,this.xmlDeclPossible=
!1}}sOpenWakaBang(){switch(this.openWakaBang+=String.fromCodePoint(this.getCodeNorm()),this.openWakaBang){case"[CDATA[":!this.sawRoot&&!this.reportedTextBeforeRoot&&
(this.fail("text data outside of root node."),this.reportedTextBeforeRoot=!0),this.closedRoot&&!this.reportedTextAfterRoot&&(this.fail("text data outside of roo\
t node."),this.reportedTextAfterRoot=!0),this.state=rs,this.openWakaBang="";break;case"--":this.state=as,this.openWakaBang="";break;case"DOCTYPE":this.state=$o,
(this.doctype||this.sawRoot)&&this.fail("inappropriately located doctype declaration."),this.openWakaBang="";break;default:this.openWakaBang.length>=7&&this.fail(
"incorrect syntax.")}}sComment(){this.captureToChar(Ri)&&(this.state=Gm)}sCommentEnding(){var t;let a=this.getCodeNorm();a===Ri?(this.state=qm,(t=this.commentHandler)===
null||t===void 0||t.call(this,this.text),this.text=""):(this.text+=`-${String.fromCodePoint(a)}`,this.state=as)}sCommentEnded(){let t=this.getCodeNorm();t!==oe?
(this.fail("malformed comment."),this.text+=`--${String.fromCodePoint(t)}`,this.state=as):this.state=ve}sCData(){this.captureToChar(Sa)&&(this.state=Qm)}sCDataEnding(){
let t=this.getCodeNorm();t===Sa?this.state=Vm:(this.text+=`]${String.fromCodePoint(t)}`,this.state=rs)}sCDataEnding2(){var t;let a=this.getCodeNorm();switch(a){case oe:{
(t=this.cdataHandler)===null||t===void 0||t.call(this,this.text),this.text="",this.state=ve;break}case Sa:this.text+="]";break;default:this.text+=`]]${String.fromCodePoint(
a)}`,this.state=rs}}sPIFirstChar(){let t=this.getCodeNorm();this.nameStartCheck(t)?(this.piTarget+=String.fromCodePoint(t),this.state=ad):t===de||we(t)?(this.fail(
"processing instruction without a target."),this.state=t===de?Si:is):(this.fail("disallowed character in processing instruction name."),this.piTarget+=String.fromCodePoint(
t),this.state=ad)}sPIRest(){let{chunk:t,i:a}=this;for(;;){let r=this.getCodeNorm();if(r===J){this.piTarget+=t.slice(a);return}if(!this.nameCheck(r)){this.piTarget+=
t.slice(a,this.prevI);let i=r===de;i||we(r)?this.piTarget==="xml"?(this.xmlDeclPossible||this.fail("an XML declaration must be at the start of the document."),this.
state=i?qt:rd):this.state=i?Si:is:(this.fail("disallowed character in processing instruction name."),this.piTarget+=String.fromCodePoint(r));break}}}sPIBody(){if(this.
text.length===0){let t=this.getCodeNorm();t===de?this.state=Si:we(t)||(this.text=String.fromCodePoint(t))}else this.captureToChar(de)&&(this.state=Si)}sPIEnding(){
var t;let a=this.getCodeNorm();if(a===oe){let{piTarget:r}=this;r.toLowerCase()==="xml"&&this.fail("the XML declaration must appear at the start of the document."),
(t=this.piHandler)===null||t===void 0||t.call(this,{target:r,body:this.text}),this.piTarget=this.text="",this.state=ve}else a===de?this.text+="?":(this.text+=`?${String.
fromCodePoint(a)}`,this.state=is);this.xmlDeclPossible=!1}sXMLDeclNameStart(){let t=this.skipSpaces();if(t===de){this.state=qt;return}t!==J&&(this.state=Ym,this.
name=String.fromCodePoint(t))}sXMLDeclName(){let t=this.captureTo(ov);if(t===de){this.state=qt,this.name+=this.text,this.text="",this.fail("XML declaration is i\
ncomplete.");return}if(we(t)||t===Na){if(this.name+=this.text,this.text="",!this.xmlDeclExpects.includes(this.name))switch(this.name.length){case 0:this.fail("d\
id not expect any more name/value pairs.");break;case 1:this.fail(`expected the name ${this.xmlDeclExpects[0]}.`);break;default:this.fail(`expected one of ${this.
xmlDeclExpects.join(", ")}`)}this.state=t===Na?id:Zm}}sXMLDeclEq(){let t=this.getCodeNorm();if(t===de){this.state=qt,this.fail("XML declaration is incomplete.");
return}we(t)||(t!==Na&&this.fail("value required."),this.state=id)}sXMLDeclValueStart(){let t=this.getCodeNorm();if(t===de){this.state=qt,this.fail("XML declara\
tion is incomplete.");return}we(t)||(Ei(t)?this.q=t:(this.fail("value must be quoted."),this.q=ld),this.state=Jm)}sXMLDeclValue(){let t=this.captureTo([this.q,de]);
if(t===de){this.state=qt,this.text="",this.fail("XML declaration is incomplete.");return}if(t===J)return;let a=this.text;switch(this.text="",this.name){case"ver\
sion":{this.xmlDeclExpects=["encoding","standalone"];let r=a;this.xmlDecl.version=r,/^1\.[0-9]+$/.test(r)?this.opt.forceXMLVersion||this.setXMLVersion(r):this.fail(
"version number must match /^1\\.[0-9]+$/.");break}case"encoding":/^[A-Za-z][A-Za-z0-9._-]*$/.test(a)||this.fail("encoding value must match /^[A-Za-z0-9][A-Za-z\
0-9._-]*$/."),this.xmlDeclExpects=["standalone"],this.xmlDecl.encoding=a;break;case"standalone":a!=="yes"&&a!=="no"&&this.fail('standalone value must match "yes\
" or "no".'),this.xmlDeclExpects=[],this.xmlDecl.standalone=a;break;default:}this.name="",this.state=Km}sXMLDeclSeparator(){let t=this.getCodeNorm();if(t===de){
this.state=qt;return}we(t)||(this.fail("whitespace required."),this.unget()),this.state=rd}sXMLDeclEnding(){var t;this.getCodeNorm()===oe?(this.piTarget!=="xml"?
this.fail("processing instructions are not allowed before root."):this.name!=="version"&&this.xmlDeclExpects.includes("version")&&this.fail("XML declaration mus\
t contain a version."),(t=this.xmldeclHandler)===null||t===void 0||t.call(this,this.xmlDecl),this.name="",this.piTarget=this.text="",this.state=ve):this.fail("T\
he character ? is disallowed anywhere in XML declarations."),this.xmlDeclPossible=!1}sOpenTag(){var t;let a=this.captureNameChars();if(a===J)return;let r=this.tag=
{name:this.name,attributes:Object.create(null)};switch(this.name="",this.xmlnsOpt&&(this.topNS=r.ns=Object.create(null)),(t=this.openTagStartHandler)===null||t===
void 0||t.call(this,r),this.sawRoot=!0,!this.fragmentOpt&&this.closedRoot&&this.fail("documents may contain only one root."),a){case oe:this.openTag();break;case Ti:
this.state=ns;break;default:we(a)||this.fail("disallowed character in tag name."),this.state=Lr}}sOpenTagSlash(){this.getCode()===oe?this.openSelfClosingTag():(this.
fail("forward-slash in opening tag not followed by >."),this.state=Lr)}sAttrib(){let t=this.skipSpaces();t!==J&&(_r(t)?(this.unget(),this.state=os):t===oe?this.
openTag():t===Ti?this.state=ns:this.fail("disallowed character in attribute name."))}sAttribName(){let t=this.captureNameChars();t===Na?this.state=nd:we(t)?this.
state=$m:t===oe?(this.fail("attribute without value."),this.pushAttrib(this.name,this.name),this.name=this.text="",this.openTag()):t!==J&&this.fail("disallowed \
character in attribute name.")}sAttribNameSawWhite(){let t=this.skipSpaces();switch(t){case J:return;case Na:this.state=nd;break;default:this.fail("attribute wi\
thout value."),this.text="",this.name="",t===oe?this.openTag():_r(t)?(this.unget(),this.state=os):(this.fail("disallowed character in attribute name."),this.state=
Lr)}}sAttribValue(){let t=this.getCodeNorm();Ei(t)?(this.q=t,this.state=od):we(t)||(this.fail("unquoted attribute value."),this.state=sd,this.unget())}sAttribValueQuoted(){
let{q:t,chunk:a}=this,{i:r}=this;for(;;)switch(this.getCode()){case t:this.pushAttrib(this.name,this.text+a.slice(r,this.prevI)),this.name=this.text="",this.q=null,
this.state=ev;return;case Dr:this.text+=a.slice(r,this.prevI),this.state=Ni,this.entityReturnState=od;return;case Xe:case Ze:case ss:this.text+=`${a.slice(r,this.
prevI)} `,r=this.i;break;case Lt:this.text+=a.slice(r,this.prevI),this.fail("disallowed character.");return;case J:this.text+=a.slice(r);return;default:}}sAttribValueClosed(){
let t=this.getCodeNorm();we(t)?this.state=Lr:t===oe?this.openTag():t===Ti?this.state=ns:_r(t)?(this.fail("no whitespace between attributes."),this.unget(),this.
state=os):this.fail("disallowed character in attribute name.")}sAttribValueUnquoted(){let t=this.captureTo(sv);switch(t){case Dr:this.state=Ni,this.entityReturnState=
sd;break;case Lt:this.fail("disallowed character.");break;case J:break;default:this.text.includes("]]>")&&this.fail('the string "]]>" is disallowed in char data\
.'),this.pushAttrib(this.name,this.text),this.name=this.text="",t===oe?this.openTag():this.state=Lr}}sCloseTag(){let t=this.captureNameChars();t===oe?this.closeTag():
we(t)?this.state=av:t!==J&&this.fail("disallowed character in closing tag.")}sCloseTagSawWhite(){switch(this.skipSpaces()){case oe:this.closeTag();break;case J:
break;default:this.fail("disallowed character in closing tag.")}}handleTextInRoot(){let{i:t,forbiddenState:a}=this,{chunk:r,textHandler:i}=this;e:for(;;)switch(this.
getCode()){case Lt:{if(this.state=ts,i!==void 0){let{text:s}=this,l=r.slice(t,this.prevI);s.length!==0?(i(s+l),this.text=""):l.length!==0&&i(l)}a=Qt;break e}case Dr:
this.state=Ni,this.entityReturnState=ve,i!==void 0&&(this.text+=r.slice(t,this.prevI)),a=Qt;break e;case Sa:switch(a){case Qt:a=dd;break;case dd:a=As;break;case As:
break;default:throw new Error("impossible state")}break;case oe:a===As&&this.fail('the string "]]>" is disallowed in char data.'),a=Qt;break;case Ze:i!==void 0&&
(this.text+=`${r.slice(t,this.prevI)}
`),t=this.i,a=Qt;break;case J:i!==void 0&&(this.text+=r.slice(t));break e;default:a=Qt}this.forbiddenState=a}handleTextOutsideRoot(){let{i:t}=this,{chunk:a,textHandler:r}=this,
i=!1;e:for(;;){let s=this.getCode();switch(s){case Lt:{if(this.state=ts,r!==void 0){let{text:l}=this,A=a.slice(t,this.prevI);l.length!==0?(r(l+A),this.text=""):
A.length!==0&&r(A)}break e}case Dr:this.state=Ni,this.entityReturnState=ve,r!==void 0&&(this.text+=a.slice(t,this.prevI)),i=!0;break e;case Ze:r!==void 0&&(this.
text+=`${a.slice(t,this.prevI)}
`),t=this.i;break;case J:r!==void 0&&(this.text+=a.slice(t));break e;default:we(s)||(i=!0)}}i&&(!this.sawRoot&&!this.reportedTextBeforeRoot&&(this.fail("text da\
ta outside of root node."),this.reportedTextBeforeRoot=!0),this.closedRoot&&!this.reportedTextAfterRoot&&(this.fail("text data outside of root node."),this.reportedTextAfterRoot=
!0))}pushAttribNS(t,a){var r;let{prefix:i,local:s}=this.qname(t),l={name:t,prefix:i,local:s,value:a};if(this.attribList.push(l),(r=this.attributeHandler)===null||
r===void 0||r.call(this,l),i==="xmlns"){let A=a.trim();this.currentXMLVersion==="1.0"&&A===""&&this.fail("invalid attempt to undefine prefix in XML 1.0"),this.topNS[s]=
A,cs(this,s,A)}else if(t==="xmlns"){let A=a.trim();this.topNS[""]=A,cs(this,"",A)}}pushAttribPlain(t,a){var r;let i={name:t,value:a};this.attribList.push(i),(r=
this.attributeHandler)===null||r===void 0||r.call(this,i)}end(){var t,a;this.sawRoot||this.fail("document must contain a root element.");let{tags:r}=this;for(;r.
length>0;){let s=r.pop();this.fail(`unclosed tag: ${s.name}`)}this.state!==td&&this.state!==ve&&this.fail("unexpected end.");let{text:i}=this;return i.length!==
0&&((t=this.textHandler)===null||t===void 0||t.call(this,i),this.text=""),this._closed=!0,(a=this.endHandler)===null||a===void 0||a.call(this),this._init(),this}resolve(t){
var a,r;let i=this.topNS[t];if(i!==void 0)return i;let{tags:s}=this;for(let l=s.length-1;l>=0;l--)if(i=s[l].ns[t],i!==void 0)return i;return i=this.ns[t],i!==void 0?
i:(r=(a=this.opt).resolvePrefix)===null||r===void 0?void 0:r.call(a,t)}qname(t){let a=t.indexOf(":");if(a===-1)return{prefix:"",local:t};let r=t.slice(a+1),i=t.
slice(0,a);return(i===""||r===""||r.includes(":"))&&this.fail(`malformed name: ${t}.`),{prefix:i,local:r}}processAttribsNS(){var t;let{attribList:a}=this,r=this.
tag;{let{prefix:l,local:A}=this.qname(r.name);r.prefix=l,r.local=A;let c=r.uri=(t=this.resolve(l))!==null&&t!==void 0?t:"";l!==""&&(l==="xmlns"&&this.fail('tags\
 may not have "xmlns" as prefix.'),c===""&&(this.fail(`unbound namespace prefix: ${JSON.stringify(l)}.`),r.uri=l))}if(a.length===0)return;let{attributes:i}=r,s=new Set;
for(let l of a){let{name:A,prefix:c,local:n}=l,o,f;c===""?(o=A==="xmlns"?Ra:"",f=A):(o=this.resolve(c),o===void 0&&(this.fail(`unbound namespace prefix: ${JSON.
stringify(c)}.`),o=c),f=`{${o}}${n}`),s.has(f)&&this.fail(`duplicate attribute: ${f}.`),s.add(f),l.uri=o,i[A]=l}this.attribList=[]}processAttribsPlain(){let{attribList:t}=this,
a=this.tag.attributes;for(let{name:r,value:i}of t)a[r]!==void 0&&this.fail(`duplicate attribute: ${r}.`),a[r]=i;this.attribList=[]}openTag(){var t;this.processAttribs();
let{tags:a}=this,r=this.tag;r.isSelfClosing=!1,(t=this.openTagHandler)===null||t===void 0||t.call(this,r),a.push(r),this.state=ve,this.name=""}openSelfClosingTag(){
var t,a,r;this.processAttribs();let{tags:i}=this,s=this.tag;s.isSelfClosing=!0,(t=this.openTagHandler)===null||t===void 0||t.call(this,s),(a=this.closeTagHandler)===
null||a===void 0||a.call(this,s),(this.tag=(r=i[i.length-1])!==null&&r!==void 0?r:null)===null&&(this.closedRoot=!0),this.state=ve,this.name=""}closeTag(){let{tags:t,
name:a}=this;if(this.state=ve,this.name="",a===""){this.fail("weird empty close tag."),this.text+="</>";return}let r=this.closeTagHandler,i=t.length;for(;i-- >0;){
let s=this.tag=t.pop();if(this.topNS=s.ns,r?.(s),s.name===a)break;this.fail("unexpected close tag.")}i===0?this.closedRoot=!0:i<0&&(this.fail(`unmatched closing\
 tag: ${a}.`),this.text+=`</${a}>`)}parseEntity(t){if(t[0]!=="#"){let r=this.ENTITIES[t];return r!==void 0?r:(this.fail(this.isName(t)?"undefined entity.":"disa\
llowed character in entity name."),`&${t};`)}let a=NaN;return t[1]==="x"&&/^#x[0-9a-f]+$/i.test(t)?a=parseInt(t.slice(2),16):/^#[0-9]+$/.test(t)&&(a=parseInt(t.
slice(1),10)),this.isChar(a)?String.fromCodePoint(a):(this.fail("malformed character entity."),`&${t};`)}};Ta.SaxesParser=fs});var qo=Sr(Fo());function Be(e,t,a,r){function i(s){return s instanceof a?s:new a(function(l){l(s)})}return new(a||(a=Promise))(function(s,l){function A(o){try{n(
r.next(o))}catch(f){l(f)}}function c(o){try{n(r.throw(o))}catch(f){l(f)}}function n(o){o.done?s(o.value):i(o.value).then(A,c)}n((r=r.apply(e,t||[])).next())})}var k=914400,Cr=12700,le=`\r
`,xg=2147483649,No=/^[0-9a-fA-F]{6}$/,yg=1.67,bg=27,ya={type:"solid",color:"666666",pt:1},Ef=[.05,.1,.05,.1],ba={color:"363636",pt:1},Wt={color:"888888",style:"\
solid",size:1,cap:"flat"},ye="000000",Pe=12,wg=18,wa="LAYOUT_16x9",Po="DEFAULT",kf="333333",Ot={type:"outer",blur:3,offset:23e3/12700,angle:90,color:"000000",opacity:.35,
rotateWithShape:!0},wr=[.5,.5,.5,.5],Ff={color:"000000"},Cg={size:8,color:"FFFFFF",opacity:.75},ct="2094734552",wi="2094734553",xr="2094734554",Mo="2094734555",
Pf="2094734556",vr="ABCDEFGHIJKLMNOPQRSTUVWXYZ".split(""),yr=["C0504D","4F81BD","9BBB59","8064A2","4BACC6","F79646","628FC6","C86360","C0504D","4F81BD","9BBB59",
"8064A2","4BACC6","F79646","628FC6","C86360"],_g=["5DA5DA","FAA43A","60BD68","F17CB0","B2912F","B276B2","DECF3F","F15854","A7A7A7","5DA5DA","FAA43A","60BD68","F\
17CB0","B2912F","B276B2","DECF3F","F15854","A7A7A7"],Ca;(function(e){e.left="left",e.center="center",e.right="right",e.justify="justify"})(Ca||(Ca={}));var _a;(function(e){
e.b="b",e.ctr="ctr",e.t="t"})(_a||(_a={}));var Mf="{F7021451-1387-4CA6-816F-3879F97B5CBC}",Io;(function(e){e.arraybuffer="arraybuffer",e.base64="base64",e.binarystring=
"binarystring",e.blob="blob",e.nodebuffer="nodebuffer",e.uint8array="uint8array"})(Io||(Io={}));var zo;(function(e){e.area="area",e.bar="bar",e.bar3d="bar3D",e.
bubble="bubble",e.bubble3d="bubble3D",e.doughnut="doughnut",e.line="line",e.pie="pie",e.radar="radar",e.scatter="scatter"})(zo||(zo={}));var Uo;(function(e){e.accentBorderCallout1=
"accentBorderCallout1",e.accentBorderCallout2="accentBorderCallout2",e.accentBorderCallout3="accentBorderCallout3",e.accentCallout1="accentCallout1",e.accentCallout2=
"accentCallout2",e.accentCallout3="accentCallout3",e.actionButtonBackPrevious="actionButtonBackPrevious",e.actionButtonBeginning="actionButtonBeginning",e.actionButtonBlank=
"actionButtonBlank",e.actionButtonDocument="actionButtonDocument",e.actionButtonEnd="actionButtonEnd",e.actionButtonForwardNext="actionButtonForwardNext",e.actionButtonHelp=
"actionButtonHelp",e.actionButtonHome="actionButtonHome",e.actionButtonInformation="actionButtonInformation",e.actionButtonMovie="actionButtonMovie",e.actionButtonReturn=
"actionButtonReturn",e.actionButtonSound="actionButtonSound",e.arc="arc",e.bentArrow="bentArrow",e.bentUpArrow="bentUpArrow",e.bevel="bevel",e.blockArc="blockAr\
c",e.borderCallout1="borderCallout1",e.borderCallout2="borderCallout2",e.borderCallout3="borderCallout3",e.bracePair="bracePair",e.bracketPair="bracketPair",e.callout1=
"callout1",e.callout2="callout2",e.callout3="callout3",e.can="can",e.chartPlus="chartPlus",e.chartStar="chartStar",e.chartX="chartX",e.chevron="chevron",e.chord=
"chord",e.circularArrow="circularArrow",e.cloud="cloud",e.cloudCallout="cloudCallout",e.corner="corner",e.cornerTabs="cornerTabs",e.cube="cube",e.curvedDownArrow=
"curvedDownArrow",e.curvedLeftArrow="curvedLeftArrow",e.curvedRightArrow="curvedRightArrow",e.curvedUpArrow="curvedUpArrow",e.custGeom="custGeom",e.decagon="dec\
agon",e.diagStripe="diagStripe",e.diamond="diamond",e.dodecagon="dodecagon",e.donut="donut",e.doubleWave="doubleWave",e.downArrow="downArrow",e.downArrowCallout=
"downArrowCallout",e.ellipse="ellipse",e.ellipseRibbon="ellipseRibbon",e.ellipseRibbon2="ellipseRibbon2",e.flowChartAlternateProcess="flowChartAlternateProcess",
e.flowChartCollate="flowChartCollate",e.flowChartConnector="flowChartConnector",e.flowChartDecision="flowChartDecision",e.flowChartDelay="flowChartDelay",e.flowChartDisplay=
"flowChartDisplay",e.flowChartDocument="flowChartDocument",e.flowChartExtract="flowChartExtract",e.flowChartInputOutput="flowChartInputOutput",e.flowChartInternalStorage=
"flowChartInternalStorage",e.flowChartMagneticDisk="flowChartMagneticDisk",e.flowChartMagneticDrum="flowChartMagneticDrum",e.flowChartMagneticTape="flowChartMag\
neticTape",e.flowChartManualInput="flowChartManualInput",e.flowChartManualOperation="flowChartManualOperation",e.flowChartMerge="flowChartMerge",e.flowChartMultidocument=
"flowChartMultidocument",e.flowChartOfflineStorage="flowChartOfflineStorage",e.flowChartOffpageConnector="flowChartOffpageConnector",e.flowChartOnlineStorage="f\
lowChartOnlineStorage",e.flowChartOr="flowChartOr",e.flowChartPredefinedProcess="flowChartPredefinedProcess",e.flowChartPreparation="flowChartPreparation",e.flowChartProcess=
"flowChartProcess",e.flowChartPunchedCard="flowChartPunchedCard",e.flowChartPunchedTape="flowChartPunchedTape",e.flowChartSort="flowChartSort",e.flowChartSummingJunction=
"flowChartSummingJunction",e.flowChartTerminator="flowChartTerminator",e.folderCorner="folderCorner",e.frame="frame",e.funnel="funnel",e.gear6="gear6",e.gear9="\
gear9",e.halfFrame="halfFrame",e.heart="heart",e.heptagon="heptagon",e.hexagon="hexagon",e.homePlate="homePlate",e.horizontalScroll="horizontalScroll",e.irregularSeal1=
"irregularSeal1",e.irregularSeal2="irregularSeal2",e.leftArrow="leftArrow",e.leftArrowCallout="leftArrowCallout",e.leftBrace="leftBrace",e.leftBracket="leftBrac\
ket",e.leftCircularArrow="leftCircularArrow",e.leftRightArrow="leftRightArrow",e.leftRightArrowCallout="leftRightArrowCallout",e.leftRightCircularArrow="leftRig\
htCircularArrow",e.leftRightRibbon="leftRightRibbon",e.leftRightUpArrow="leftRightUpArrow",e.leftUpArrow="leftUpArrow",e.lightningBolt="lightningBolt",e.line="l\
ine",e.lineInv="lineInv",e.mathDivide="mathDivide",e.mathEqual="mathEqual",e.mathMinus="mathMinus",e.mathMultiply="mathMultiply",e.mathNotEqual="mathNotEqual",e.
mathPlus="mathPlus",e.moon="moon",e.noSmoking="noSmoking",e.nonIsoscelesTrapezoid="nonIsoscelesTrapezoid",e.notchedRightArrow="notchedRightArrow",e.octagon="oct\
agon",e.parallelogram="parallelogram",e.pentagon="pentagon",e.pie="pie",e.pieWedge="pieWedge",e.plaque="plaque",e.plaqueTabs="plaqueTabs",e.plus="plus",e.quadArrow=
"quadArrow",e.quadArrowCallout="quadArrowCallout",e.rect="rect",e.ribbon="ribbon",e.ribbon2="ribbon2",e.rightArrow="rightArrow",e.rightArrowCallout="rightArrowC\
allout",e.rightBrace="rightBrace",e.rightBracket="rightBracket",e.round1Rect="round1Rect",e.round2DiagRect="round2DiagRect",e.round2SameRect="round2SameRect",e.
roundRect="roundRect",e.rtTriangle="rtTriangle",e.smileyFace="smileyFace",e.snip1Rect="snip1Rect",e.snip2DiagRect="snip2DiagRect",e.snip2SameRect="snip2SameRect",
e.snipRoundRect="snipRoundRect",e.squareTabs="squareTabs",e.star10="star10",e.star12="star12",e.star16="star16",e.star24="star24",e.star32="star32",e.star4="sta\
r4",e.star5="star5",e.star6="star6",e.star7="star7",e.star8="star8",e.stripedRightArrow="stripedRightArrow",e.sun="sun",e.swooshArrow="swooshArrow",e.teardrop="\
teardrop",e.trapezoid="trapezoid",e.triangle="triangle",e.upArrow="upArrow",e.upArrowCallout="upArrowCallout",e.upDownArrow="upDownArrow",e.upDownArrowCallout="\
upDownArrowCallout",e.uturnArrow="uturnArrow",e.verticalScroll="verticalScroll",e.wave="wave",e.wedgeEllipseCallout="wedgeEllipseCallout",e.wedgeRectCallout="we\
dgeRectCallout",e.wedgeRoundRectCallout="wedgeRoundRectCallout"})(Uo||(Uo={}));var De;(function(e){e.text1="tx1",e.text2="tx2",e.background1="bg1",e.background2=
"bg2",e.accent1="accent1",e.accent2="accent2",e.accent3="accent3",e.accent4="accent4",e.accent5="accent5",e.accent6="accent6"})(De||(De={}));var Oo;(function(e){
e.left="left",e.center="center",e.right="right",e.justify="justify"})(Oo||(Oo={}));var Xo;(function(e){e.top="top",e.middle="middle",e.bottom="bottom"})(Xo||(Xo=
{}));var _t;(function(e){e.ACTION_BUTTON_BACK_OR_PREVIOUS="actionButtonBackPrevious",e.ACTION_BUTTON_BEGINNING="actionButtonBeginning",e.ACTION_BUTTON_CUSTOM="a\
ctionButtonBlank",e.ACTION_BUTTON_DOCUMENT="actionButtonDocument",e.ACTION_BUTTON_END="actionButtonEnd",e.ACTION_BUTTON_FORWARD_OR_NEXT="actionButtonForwardNext",
e.ACTION_BUTTON_HELP="actionButtonHelp",e.ACTION_BUTTON_HOME="actionButtonHome",e.ACTION_BUTTON_INFORMATION="actionButtonInformation",e.ACTION_BUTTON_MOVIE="act\
ionButtonMovie",e.ACTION_BUTTON_RETURN="actionButtonReturn",e.ACTION_BUTTON_SOUND="actionButtonSound",e.ARC="arc",e.BALLOON="wedgeRoundRectCallout",e.BENT_ARROW=
"bentArrow",e.BENT_UP_ARROW="bentUpArrow",e.BEVEL="bevel",e.BLOCK_ARC="blockArc",e.CAN="can",e.CHART_PLUS="chartPlus",e.CHART_STAR="chartStar",e.CHART_X="chartX",
e.CHEVRON="chevron",e.CHORD="chord",e.CIRCULAR_ARROW="circularArrow",e.CLOUD="cloud",e.CLOUD_CALLOUT="cloudCallout",e.CORNER="corner",e.CORNER_TABS="cornerTabs",
e.CROSS="plus",e.CUBE="cube",e.CURVED_DOWN_ARROW="curvedDownArrow",e.CURVED_DOWN_RIBBON="ellipseRibbon",e.CURVED_LEFT_ARROW="curvedLeftArrow",e.CURVED_RIGHT_ARROW=
"curvedRightArrow",e.CURVED_UP_ARROW="curvedUpArrow",e.CURVED_UP_RIBBON="ellipseRibbon2",e.CUSTOM_GEOMETRY="custGeom",e.DECAGON="decagon",e.DIAGONAL_STRIPE="dia\
gStripe",e.DIAMOND="diamond",e.DODECAGON="dodecagon",e.DONUT="donut",e.DOUBLE_BRACE="bracePair",e.DOUBLE_BRACKET="bracketPair",e.DOUBLE_WAVE="doubleWave",e.DOWN_ARROW=
"downArrow",e.DOWN_ARROW_CALLOUT="downArrowCallout",e.DOWN_RIBBON="ribbon",e.EXPLOSION1="irregularSeal1",e.EXPLOSION2="irregularSeal2",e.FLOWCHART_ALTERNATE_PROCESS=
"flowChartAlternateProcess",e.FLOWCHART_CARD="flowChartPunchedCard",e.FLOWCHART_COLLATE="flowChartCollate",e.FLOWCHART_CONNECTOR="flowChartConnector",e.FLOWCHART_DATA=
"flowChartInputOutput",e.FLOWCHART_DECISION="flowChartDecision",e.FLOWCHART_DELAY="flowChartDelay",e.FLOWCHART_DIRECT_ACCESS_STORAGE="flowChartMagneticDrum",e.FLOWCHART_DISPLAY=
"flowChartDisplay",e.FLOWCHART_DOCUMENT="flowChartDocument",e.FLOWCHART_EXTRACT="flowChartExtract",e.FLOWCHART_INTERNAL_STORAGE="flowChartInternalStorage",e.FLOWCHART_MAGNETIC_DISK=
"flowChartMagneticDisk",e.FLOWCHART_MANUAL_INPUT="flowChartManualInput",e.FLOWCHART_MANUAL_OPERATION="flowChartManualOperation",e.FLOWCHART_MERGE="flowChartMerg\
e",e.FLOWCHART_MULTIDOCUMENT="flowChartMultidocument",e.FLOWCHART_OFFLINE_STORAGE="flowChartOfflineStorage",e.FLOWCHART_OFFPAGE_CONNECTOR="flowChartOffpageConne\
ctor",e.FLOWCHART_OR="flowChartOr",e.FLOWCHART_PREDEFINED_PROCESS="flowChartPredefinedProcess",e.FLOWCHART_PREPARATION="flowChartPreparation",e.FLOWCHART_PROCESS=
"flowChartProcess",e.FLOWCHART_PUNCHED_TAPE="flowChartPunchedTape",e.FLOWCHART_SEQUENTIAL_ACCESS_STORAGE="flowChartMagneticTape",e.FLOWCHART_SORT="flowChartSort",
e.FLOWCHART_STORED_DATA="flowChartOnlineStorage",e.FLOWCHART_SUMMING_JUNCTION="flowChartSummingJunction",e.FLOWCHART_TERMINATOR="flowChartTerminator",e.FOLDED_CORNER=
"folderCorner",e.FRAME="frame",e.FUNNEL="funnel",e.GEAR_6="gear6",e.GEAR_9="gear9",e.HALF_FRAME="halfFrame",e.HEART="heart",e.HEPTAGON="heptagon",e.HEXAGON="hex\
agon",e.HORIZONTAL_SCROLL="horizontalScroll",e.ISOSCELES_TRIANGLE="triangle",e.LEFT_ARROW="leftArrow",e.LEFT_ARROW_CALLOUT="leftArrowCallout",e.LEFT_BRACE="left\
Brace",e.LEFT_BRACKET="leftBracket",e.LEFT_CIRCULAR_ARROW="leftCircularArrow",e.LEFT_RIGHT_ARROW="leftRightArrow",e.LEFT_RIGHT_ARROW_CALLOUT="leftRightArrowCall\
out",e.LEFT_RIGHT_CIRCULAR_ARROW="leftRightCircularArrow",e.LEFT_RIGHT_RIBBON="leftRightRibbon",e.LEFT_RIGHT_UP_ARROW="leftRightUpArrow",e.LEFT_UP_ARROW="leftUp\
Arrow",e.LIGHTNING_BOLT="lightningBolt",e.LINE_CALLOUT_1="borderCallout1",e.LINE_CALLOUT_1_ACCENT_BAR="accentCallout1",e.LINE_CALLOUT_1_BORDER_AND_ACCENT_BAR="a\
ccentBorderCallout1",e.LINE_CALLOUT_1_NO_BORDER="callout1",e.LINE_CALLOUT_2="borderCallout2",e.LINE_CALLOUT_2_ACCENT_BAR="accentCallout2",e.LINE_CALLOUT_2_BORDER_AND_ACCENT_BAR=
"accentBorderCallout2",e.LINE_CALLOUT_2_NO_BORDER="callout2",e.LINE_CALLOUT_3="borderCallout3",e.LINE_CALLOUT_3_ACCENT_BAR="accentCallout3",e.LINE_CALLOUT_3_BORDER_AND_ACCENT_BAR=
"accentBorderCallout3",e.LINE_CALLOUT_3_NO_BORDER="callout3",e.LINE_CALLOUT_4="borderCallout4",e.LINE_CALLOUT_4_ACCENT_BAR="accentCallout3=4",e.LINE_CALLOUT_4_BORDER_AND_ACCENT_BAR=
"accentBorderCallout4",e.LINE_CALLOUT_4_NO_BORDER="callout4",e.LINE="line",e.LINE_INVERSE="lineInv",e.MATH_DIVIDE="mathDivide",e.MATH_EQUAL="mathEqual",e.MATH_MINUS=
"mathMinus",e.MATH_MULTIPLY="mathMultiply",e.MATH_NOT_EQUAL="mathNotEqual",e.MATH_PLUS="mathPlus",e.MOON="moon",e.NON_ISOSCELES_TRAPEZOID="nonIsoscelesTrapezoid",
e.NOTCHED_RIGHT_ARROW="notchedRightArrow",e.NO_SYMBOL="noSmoking",e.OCTAGON="octagon",e.OVAL="ellipse",e.OVAL_CALLOUT="wedgeEllipseCallout",e.PARALLELOGRAM="par\
allelogram",e.PENTAGON="homePlate",e.PIE="pie",e.PIE_WEDGE="pieWedge",e.PLAQUE="plaque",e.PLAQUE_TABS="plaqueTabs",e.QUAD_ARROW="quadArrow",e.QUAD_ARROW_CALLOUT=
"quadArrowCallout",e.RECTANGLE="rect",e.RECTANGULAR_CALLOUT="wedgeRectCallout",e.REGULAR_PENTAGON="pentagon",e.RIGHT_ARROW="rightArrow",e.RIGHT_ARROW_CALLOUT="r\
ightArrowCallout",e.RIGHT_BRACE="rightBrace",e.RIGHT_BRACKET="rightBracket",e.RIGHT_TRIANGLE="rtTriangle",e.ROUNDED_RECTANGLE="roundRect",e.ROUNDED_RECTANGULAR_CALLOUT=
"wedgeRoundRectCallout",e.ROUND_1_RECTANGLE="round1Rect",e.ROUND_2_DIAG_RECTANGLE="round2DiagRect",e.ROUND_2_SAME_RECTANGLE="round2SameRect",e.SMILEY_FACE="smil\
eyFace",e.SNIP_1_RECTANGLE="snip1Rect",e.SNIP_2_DIAG_RECTANGLE="snip2DiagRect",e.SNIP_2_SAME_RECTANGLE="snip2SameRect",e.SNIP_ROUND_RECTANGLE="snipRoundRect",e.
SQUARE_TABS="squareTabs",e.STAR_10_POINT="star10",e.STAR_12_POINT="star12",e.STAR_16_POINT="star16",e.STAR_24_POINT="star24",e.STAR_32_POINT="star32",e.STAR_4_POINT=
"star4",e.STAR_5_POINT="star5",e.STAR_6_POINT="star6",e.STAR_7_POINT="star7",e.STAR_8_POINT="star8",e.STRIPED_RIGHT_ARROW="stripedRightArrow",e.SUN="sun",e.SWOOSH_ARROW=
"swooshArrow",e.TEAR="teardrop",e.TRAPEZOID="trapezoid",e.UP_ARROW="upArrow",e.UP_ARROW_CALLOUT="upArrowCallout",e.UP_DOWN_ARROW="upDownArrow",e.UP_DOWN_ARROW_CALLOUT=
"upDownArrowCallout",e.UP_RIBBON="ribbon2",e.U_TURN_ARROW="uturnArrow",e.VERTICAL_SCROLL="verticalScroll",e.WAVE="wave"})(_t||(_t={}));var w;(function(e){e.AREA=
"area",e.BAR="bar",e.BAR3D="bar3D",e.BUBBLE="bubble",e.BUBBLE3D="bubble3D",e.DOUGHNUT="doughnut",e.LINE="line",e.PIE="pie",e.RADAR="radar",e.SCATTER="scatter"})(
w||(w={}));var Li;(function(e){e.TEXT1="tx1",e.TEXT2="tx2",e.BACKGROUND1="bg1",e.BACKGROUND2="bg2",e.ACCENT1="accent1",e.ACCENT2="accent2",e.ACCENT3="accent3",e.
ACCENT4="accent4",e.ACCENT5="accent5",e.ACCENT6="accent6"})(Li||(Li={}));var Ct;(function(e){e.chart="chart",e.image="image",e.line="line",e.rect="rect",e.text=
"text",e.placeholder="placeholder"})(Ct||(Ct={}));var E;(function(e){e.chart="chart",e.hyperlink="hyperlink",e.image="image",e.media="media",e.online="online",e.
placeholder="placeholder",e.table="table",e.tablecell="tablecell",e.text="text",e.notes="notes"})(E||(E={}));var br;(function(e){e.title="title",e.body="body",e.
image="pic",e.chart="chart",e.table="tbl",e.media="media"})(br||(br={}));var La;(function(e){e.DEFAULT="&#x2022;",e.CHECK="&#x2713;",e.STAR="&#x2605;",e.TRIANGLE=
"&#x25B6;"})(La||(La={}));var Da="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAGQAAAB3CAYAAAD1oOVhAAAGAUlEQVR4Xu2dT0xcRRzHf7tAYSsc0EBSIq2xEg8mtTGebVzEqOVIolz0\
siRE4gGTStqKwdpWsXoyGhMuyAVJOHBgqyvLNgonDkabeCBYW/8kTUr0wsJC+Wfm0bfuvn37Znbem9mR9303mJnf/Pb7ed95M7PDI5JIJPYJV5EC7e3t1N/fT62trdqViQCIu+bVgpIHEo/Hqbe3V/sdYVKHyWSS\
ZmZm8ilVA0oeyNjYmEnaVC2Xvr6+qg5fAOJAz4DU1dURGzFSqZRVqtMpAFIGyMjICC0vL9PExIRWKADiAYTNshYWFrRCARAOEFZcCKWtrY0GBgaUTYkBRACIE4rKZwqACALR5RQAqQCIDqcASIVAVDsFQCSAqHQK\
gEgCUeUUAPEBRIVTAMQnEBvK5OQkbW9vk991CoAEAMQJxc86BUACAhKUUwAkQCBBOAVAAgbi1ykAogCIH6cAiCIgsk4BEIVAZJwCIIqBVLqiBxANQFgXS0tLND4+zl08AogmIG5OSSQS1gGKwgtANAIRcQqAaAbC\
e6YASBWA2E6xDyeyDUl7+AKQMkDYYevm5mZHabA/Li4uUiaTsYLau8QA4gLE/hU7wajyYtv1hReDAiAOxQcHBymbzark4BkbQKom/X8dp9Npmpqasn4BIAYAYSnYp+4BBEAMUcCwNOCQsAKZnp62NtQOw8WmwT09\
PUo+ijaHsOMx7GppaaH6+nolH0Z10K2tLVpdXbW6UfV3mNqBdHd3U1NTk2rtlMRfW1uj2dlZAFGirkRQAJEQTWUTAFGprkRsAJEQTWUTAFGprkRsAJEQTWUTAFGprkRsAJEQTWUTAFGprkRsAJEQTWUTAFGprkRs\
AJEQTWUTAGHqrm8caPzQ0WC1logbeiC7X3xJm0PvUmRzh45cuki1588FAmVn9BO6P3yF9utrqGH0MtW82S8UN9RA9v/4k7InjhcJFTs/TLVXLwmJV67S7vD7tHF5pKi46fYdosdOcOOGG8j1OcqefbFEJD9Q3GCw\
DhqT31HklS4A8VRgfYM2Op6k3bt/BQJl58J7lPvwg5JYNccepaMry0LPqFA7hCm39+NNyp2J0172b19QysGINj5CsRtpij57musOViH0QPJQXn6J9u7dlYJSFkbrMYolrwvDAJAC+WWdEpQz7FTgECeUCpzi6Yxv\
vqXoM6eEhqnCSgDikEzUKUE7Aw7xuHctKB5OYU3dZlNR9syQdAaAcAYTC0pXF+39c09o2Ik+3EqxVKqiB7hbYAxZkk4pbBaEM+AQofv+wTrFwylBOQNABIGwavdfe4O2pg5elO+86l99nY58/VUF0byrYsjiSFlu\
NlXYrOHcBar7+EogUADEQ0YRGHbzoKAASBkg2+9cpM1rV0tK2QOcXW7bLEFAARAXIF4w2DrDWoeUWaf4hQIgDiA8GPZ2iNfi0Q8UACkAIgrDbrJ385eDxaPLLrEsFAB5oG6lMPJQPLZZZKAACBGVhcG2Q+bmuLu2\
nk55e4jqPv1IeEoceiBeX7s2zCa5MAqdstl91vfXwaEGsv/rb5TtOFk6tWXOuJGh6KmnhO9sayrMninPx103JBtXblHkice58cINZP4Hyr5wpkgkdiChEmc4FWazLzenNKa/p0jncwDiqcD6BuWePk07t1asatZG\
oYQzSqA4nFJ7soNiP/+EUyfc25GI2GG53dHPrKo1g/1Cw4pIXLrzO+1c+/wg7tBbFDle/EbQcjFCPWQJCau5EoBoFpzXHYDwFNJcDiCaBed1ByA8hTSXA4hmwXndAQhPIc3lAKJZcF53AMJTSHM5gGgWnNcdgPAU\
0lwOIJoF53UHIDyFNJcfSiCdnZ0Ui8U0SxlMd7lcjubn561gh+Y1scFIU/0o/3sgeLO12E2k7UXKYumgFoAYdg8ACIAYpoBh6cAhAGKYAoalA4cAiGEKGJYOHAIghilgWDpwCIAYpoBh6cAhAGKYAoalA4cAiGEK\
GJYOHAIghilgWDpwCIAYpoBh6ZQ4JB6PKzviYthnNy4d9h+1M5mMlVckkUjsG5dhiBMCEMPg/wuOfrZZ/RSywQAAAABJRU5ErkJggg==",Lg="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAB4AA\
AAVnCAYAAACzfHDVAAAAYHpUWHRSYXcgcHJvZmlsZSB0eXBlIGV4aWYAAHjaVcjJDYAwDEXBu6ughBfH+YnLQSwSHVA+Yrkwx7HtPHabHuEWrQ+lBBAZ6TMweBWoCwUH8quZH6VWFXVT696zxp12ARkVFEqn8wB8\
AAAACXBIWXMAAC4jAAAuIwF4pT92AADZLklEQVR42uzdd5hV9Z0/8M+dmcsUZmDovYOhKCiKYhR7JJuoSTCWGFI0WUxijBoTTXazVlyza4maYm9rTRSJigVsqCDNQhHBAogKCEgRMjMMU+7vj93sL8kqClLmnPt6\
PY+PeXZM9vP9vO8jZ+Y955xMfJLjorBrRMuSgmiViyjN1Ee2oSCyucbIBAAAAAAAAADbXaYgcoWNUZcrirpMbdRsysa69wbF+rggGrf439vSF7seF12aFUTnxvoosGIAAAAAAACAXacgoqEgF++/VRgr4r5o+Kh/\
pvD//F8uiII+LaPrum/EXzqui2b1ddHGKgEAAAAAAAB2rVxEQWMmWrQtjHZlA6N2w2tR84//zP8pgHu3ib6NBdG+zdqorK6KVUXZaB85j3sGAAAAAAAAaAoaG6OwIBdtyneP2PBabPzbr/1dAdx3VHRtyESHiIhc\
YzQrLo7WmVzkcjmPgAYAAAAAAABoSgpy0eIfS+D/LYD7fy3abC6Inn/7X2hsjELlLwAAAAAAAEDT9D8lcM1fHwddFBFxyAVR9M686PVp/gfqayKiJiLqLBMAAAAAAABgh8hGRGlEUekn/6PFEb3ikNgQk6O+KCJi\
6dzoksv83/cB/1X9xoiaJdmoWxlRV1dk2QAAAAAAAAA7QTZbH9muERX96v7n9t7/q6Exinq3i86LI94pjOOisHUu+uYykfmof7h+Y8Sa6aVRt74gGhs9DRoAAAAAAABgZ2lsLIi69QWxeUUmSjs0/vedwR8hk4uy\
dSfE+wVd6qOyMfMx7/mtj9jwUtbjngEAAAAAAAB2obrqolg7IxtR/9Ffb4wo7P5GtCwobRaVH/c/UvNmNuqqPfIZAAAAAAAAYFerqy6KmjezH/v1ktpoVZBr/PgCeMN7yl8AAAAAAACApmJLHW5jUVQWNDSP+Q3Z\
eLco4i9/+8X6teHRzwAAAAAAAABNSd3/dLn/oLAoqqIuVhXFxhhSGB/xqGjlLwAAAAAAAECTU1eTjaK/KXSLIv7SWB+bc5ko9YxnAAAAAAAAgATJFv393bz1EeV//c8F1gMAAAAAAACQDgpgAAAAAAAAgJRQAAMA\
AAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABI\
CQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAA\
AAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmh\
AAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAA\
AACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTA\
AAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAA\
AFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgA\
AAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABA\
SiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAA\
AAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJ\
BTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAA\
AACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEA\
BgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAA\
AJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAA\
AAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAA\
UkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAA\
AAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBK\
KIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAA\
AAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkF\
MAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAA\
AICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAG\
AAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAA\
kBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAA\
AAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABS\
QgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAA\
AAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKREkRUAAACwrUpLSwuGDRvWfMCAAS26du3avKysrLiioqKkZcuWzZs1a1bc\
vHnz0tLS0rJsNtusuLi4ebNmzUoLCgo+8/eijY2N9Zs3b66pra2tqqur21xTU1NdVVVVs2nTptqNGzdWbdiwoeYvf/nL5hUrVlQtWLBgw6xZs6pqamoaJQYAAEDaKYABAACIiIghQ4aUHnTQQW379u3bql27dq3a\
t2/fpkWLFq2bN29eWVpa2qpZs2bNCwsLm2ez2fLCwsLyoqKi8sLCwtKknK+hoaG6vr6+qqGh4S91dXV/aWhoqNq8eXNVTU3NuqqqqvUbNmxYu2rVqjWrV69e99Zbb6177rnnPpgzZ06NTwYAAABJogAGAADIA8OG\
DWt+xBFHdBwwYECnLl26dGjdunXHFi1adCgtLe1YUlLSvlmzZq0KCgqK07yDwsLCssLCwrKIaPdp/zuNjY21mzdvXrdp06ZVNTU172/YsGHl2rVr31+2bNnKBQsWrHjyySffnzVrVpVPGAAAAE1Fpuexsd9HfaF+\
ZcSal0ptCAAAIAE6deqUPf744zvtueeeXbp3796lbdu2XSorKzuXlpZ2KS0t7VBYWFhhSztGQ0PDxpqampU1NTXL169fv+yDDz5Y9s477yybPXv2sj/96U8rVqxYUWdLAAAAbE9t9q6Jog4f/TUFMAAAQEJks9nM\
t7/97Y4jRozo1bdv397t2rXrXl5e3rWsrKxzcXFx+4gosKUmp7G2tnZVTU3Nso0bNy5btWrV0tdff/2tJ598cvG999672noAAADYFgpgAACAhPne977X6a9Fb/v27Xu1bNmyV1lZWa8kvXOXLauvr9/wl7/8ZdG6\
desWL1u2bNHChQsX/fGPf1w8derUjbYDAADAliiAAQAAmqhsNps59dRTuxx66KH9+/Tp87n27dv3Ly8v719UVOSRzXlq06ZNKzZu3Pj6+++//8abb775xqOPPvrG3XffvcpmAAAA+CsFMAAAQBNx6qmndvniF784\
qHfv3v3btWv3uYqKis8VFhaW2wxbUl9fv37Dhg1vfPDBB68vXrz4jccee2z+jTfeuNxmAAAA8pMCGAAAYBc45phjWn/rW9/aq3///kPatGnTv6Kiop9HOLO9NDQ0VG/cuPGtNWvWLFy4cOGcO+6445WHHnporc0A\
AACknwIYAABgJzjjjDO6f+lLX9qrV69eg1u3bj2orKysR0RkbIadJFddXb103bp18xcvXjz30UcffeXqq69+x1oAAADSRwEMAACwnZWWlhb86le/2u3QQw8d1r17931btmw5qLCwsMxmaEoaGhqqP/zww/nvvPPO\
zGeeeWbW2LFj36ipqWm0GQAAgGRTAAMAAGwHP/7xj7t+9atf3bdXr15D27Ztu1c2m21jKyRJXV3dmg8++OCVRYsWvfznP/95xh/+8IdltgIAAJA8CmAAAIBtcOKJJ7Y75ZRTDujXr9+w1q1bD81ms61shTSpq6tb\
t3bt2pfffPPNWbfccsvUe++9d7WtAAAANH0KYAAAgE+hoqKi4IILLhg0YsSI/bp27bpfy5YtB2YymUKbIR/kcrmGDz/8cP6777474/nnn59x4YUXvrZx40aPiwYAAGiCFMAAAAAf4/jjj2/7/e9//8D+/fsf2Lp1\
630KCgpKbAUiGhsbN61fv37eW2+9NeWGG2545u67715lKwAAAE2DAhgAAOB/ZLPZzAUXXPC5I4888sDu3bsfWFFRsVtEFNgMbFl1dfWSd999d8qsWbNmnnvuuS+vW7euwVYAAAB2DQUwAACQ10pLSwsuvfTSQYcc\
csjBXbt2HVFWVtbDVmDb1dbWrnr//fdfmDp16uRf/vKXL65evbreVgAAAHYeBTAAAJB3Bg0aVHrBBRd8fs899zywQ4cOBxQVFbWwFdj+Ghsba9euXTtrzpw5T59//vmTX3755WpbAQAA2LEUwAAAQF4YNmxY8/PO\
O+/gIUOGHOZ9vrDz/W0ZfNFFFz07a9asKlsBAADY/hTAAABAarVq1arwyiuv3HfEiBEjO3TocFBhYWGZrcCu19DQUP3+++8/O2XKlIk/+clPZm7cuLHRVgAAALYPBTAAAJAqrVq1Kvztb3+7/3777Xd4x44dRxQW\
FpbbCjRdDQ0NG99///0pM2bMeOqHP/zhC8pgAACAz0YBDAAApMJZZ53V45vf/OaRvXr1GllaWtrVRiB5ampq3l28ePHEO++8c9LVV1/9jo0AAABsPQUwAACQWMOHDy+/6KKLvjB48OCjW7RoMdBGID0+/PDDV+fN\
mzfhvPPOe3L69Ol/sREAAIBPRwEMAAAkSqtWrQpvuOGGQ/bbb79/atOmzX6ZTCZrK5BeuVyubs2aNTNmzJjx2JgxYyavW7euwVYAAAA+ngIYAABIhB//+Mddv/e9732lZ8+e/1RcXNzWRiD/1NbWfvD2228/dsst\
tzz029/+9l0bAQAA+L8UwAAAQJNVUVFRcO21137+4IMPPrZ169b7ZTKZAlsBIqJxzZo1M59//vnxp5122hR3BQMAAPx/CmAAAKDJOeWUUzqefvrpx/bu3ftL2Wy2jY0AH6e+vn7j0qVLH/vd7373x+uvv36ZjQAA\
APlOAQwAADQJ2Ww2c+uttx5wyCGHnNC6deu9I8LdvsDWaFy7du1L06ZN+/OPfvSjZ1evXl1vJQAAQD5SAAMAALtU//79S6655pp/2nPPPY8tLy/vayPAZ1VTU7NswYIF488999wHp06dutFGAACAfKIABgAAdomf\
//znPU855ZQTu3btemRhYWGZjQDbW2NjY92KFSuevOWWW+689NJLF9kIAACQDxTAAADATuMxz8Cusn79+rlPP/30f5188slT6+rqcjYCAACklQIYAADY4fr27Vv8hz/84a+Pee5nI8CuUlNT8+68efPu/8EPfvDg\
woULN9kIAACQNgpgAABghxkyZEjpNddc89XBgwefWFxc3MFGgKaitrZ21dy5c+/5yU9+8uc5c+bU2AgAAJAWWyqAPYoNAADYJqNHj+4wb968n06ZMuXRYcOGnaH8BZqa4uLi9sOGDTtjypQpj86bN++nJ510Untb\
AQAA0s4dwAAAwFY599xze33/+9//dufOnY/IZDJZGwGSIpfL1S1fvvzJG2644fbLLrvsbRsBAACSyiOgAQCAz+y8887r+53vfOfbHTt2PDyTyRTaCJBUuVyuYcWKFU/cdNNN//XrX/96sY0AAABJowAGAAC22WWX\
XTboG9/4xg9at249zDaAtFm7du2su++++9pzzjnnNdsAAACSQgEMAABsNcUvkE8UwQAAQJIogAEAgE9N8Qvks7Vr18665557rvv5z38+3zYAAICmaksFcGHlwOj6UV9orIqoWZG1PQAAyBO/+MUvet9xxx3nHHro\
oT8pLS3tYiNAPiotLe2y7777HvP973+/X1lZ2ZIpU6assxUAAKCpKetcHwXlH/01BTAAAOS5M844o/u99957zpe//OWflZeX94qIjK0AeS5TXl7e8+CDDx71/e9/v3dEvDVjxowPrQUAAGgqFMAAAMD/ceKJJ7a7\
7777fjJq1Kh/KS8v7xOKX4B/lCkvL+99+OGHj/rWt77VfvXq1Qvnz59fbS0AAMCutqUC2DuAAQAgzwwdOrTs+uuvP6l///4nFRYWltkI20NjY2Ns2rQpqquro6amJurr62PTpk2xefPmqK+vj+rq6qivr4/NmzfH\
pk2boqGhYZv/fxUWFkZJSUk0a9YsioqKoqysLIqKiqJZs2ZRUlISRUVFUVpa+r9/FRQUCIjtoqGhoeq11167a8yYMffMmTOnxkYAAIBdZUvvAFYAAwBAnujUqVP2nnvuGbXXXnudnM1mK22Ej9PQ0BAbN26MDRs2\
/J+/Nm7cGBs3boyamprYtGlTbNq0KWpqaqK2trbJnqe4uDhKSkqitLT0f/9eUVERFRUV0aJFi//zV0VFRRQWFvog8LHq6urWvvjii7eceOKJf169enW9jQAAADubAhgAAPLcXXfdddAXv/jF00tLS7vZRn7L5XKx\
YcOGWLt2baxbty7Wrl37d3+tW7cuNmzYkPd7atGiRbRu3TpatWoVrVu3jjZt2vzvf27dunW0aNHCh4morq5e+sgjj1zzne98Z6ptAAAAO5MCGAAA8tTVV189+MQTTzyzoqJioG3kj8bGxli5cmUsX748Pvjgg1i9\
evX//n3t2rXR2NhoSZ9RYWFhtGrVKtq1axdt27b937937tw5OnTo4LHTeWbDhg3z77333qvOPPPMebYBAADsDApgAADIM1/72tfaXHrppad27979qIjQRKVUQ0NDrFq1KlasWBHvv//+//595cqVTfqRzGlXXFwc\
HTp0iI4dO0bnzp2jY8eO0alTp2jXrp1HS6dYLpdrfOeddx76+c9/fv2ECRPW2QgAALAjKYABACBP9OrVq9ldd931jT322OM7hYWFZTaSHh9++GG88847sXTp0njvvfdixYoVsXr16mhoaLCchCgsLIz27dtHp06d\
olu3btG9e/fo3r27x0mnTENDQ9W8efNu++Y3v/nHJUuWbLYRAABgR1AAAwBAHrjrrrtG/NM//dOZJSUlXWwj2davXx9Lly6Nd955539L3w8//NBiUqqysvJ/y+C//tWqVSuLSbiamppljz322G9Gjx49xTYAAIDt\
TQEMAAAp9qtf/arPD3/4w5+1atVqL9tIno0bN8aSJUvirbfeikWLFsV7770XmzZtspg8V1JSEl27do0+ffpE3759o3fv3lFeXm4xCbRu3bqXr7322ivGjh27yDYAAIDtRQEMAAApNGjQoNI77rjju7vttttJBQUF\
WRtJhtWrV8ebb74ZixcvjiVLlsTy5cujsbHRYtiigoKC6Ny5c/Tu3Tt69+4d/fr1i7Zt21pMQjQ2Nta98cYbd33rW9+6ff78+TU2AgAAfFYKYAAASJHS0tKCBx988Jj99tvvn7PZbBsbaboaGhri7bffjrfeeisW\
LFgQS5YscXcv201FRUX06tUr+vbtG3379o2ePXtGYWGhxTRhdXV1a2bMmHHjV77ylYdqamr85gcAALDNFMAAAJASp59+erdf/vKX51ZWVu5jG03T6tWr47XXXouFCxfGm2++GRs3brQUdooWLVpE3759Y8CAATFw\
4EB3CDdh69evf/E//uM//vPqq69+xzYAAIBtoQAGAICEGzRoUOm99977w969ex+byWTc4teErF+/PubNmxcLFiyIN954Q+FLk9GiRYvo169fDBgwIPbYY4+orKy0lCYkl8s1LF68eNyJJ554rcdCAwAAW0sBDAAA\
CXbNNdcMOemkk35RVlbWyzZ2vVwuF++++27MnTs3XnvttViyZIl3+NLkFRQURK9evWLQoEExePDg6Natm6U0EdXV1UvuvvvuX//kJz+ZYxsAAMCnpQAGAIAEOuqoo1r99re//VmHDh0Ot41da9OmTTF79uyYO3du\
LFy4MKqqqiyFRGvevHn0798/Bg8eHHvuuWeUlJRYyi62cuXKp04//fTLJ0yYsM42AACAT6IABgCAhBk3btwRRxxxxFnZbLaNbewaVVVVMXfu3Jg7d27Mnz8/amtrLYVUKi4ujoEDB8bgwYNj8ODBUV5ebim7SF1d\
3ZqnnnrqqlGjRj1hGwAAwJYogAEAICFOOeWUjhdddNEvW7duvZ9t7HwrV66MWbNmxdy5c+Odd96JXC5nKeSdzp07x9577x3Dhg2LDh06WMgusHbt2hnnnXfepbfccsv7tgEAAHwUBTAAADRxpaWlBU899dQ3Bw8e\
/L2CggLPYt2JVqxYES+99FK89NJLsXz5cguBv/HXMnjvvfeOTp06WchO1NjYuGnu3Lk3H3744XfV1NR40TgAAPB3FMAAANCEjR49usOll176yzZt2gy3jZ1j/fr18eKLL8bMmTNj6dKlFgKfQs+ePWPfffeNYcOG\
RYsWLSxkJ1mzZs0L55577q/vvvvuVbYBAAD8lQIYAACaoIqKioKJEyd+c/Dgwd8vKCgotpEda8OGDfHiiy/G9OnTlb7wGfXo0SOGDx8ew4YNi4qKCgvZwdwNDAAA/CMFMAAANDGnnHJKx7Fjx/5rZWXlMNvYcerr\
6+PVV1+NGTNmxLx586Kurs5SYDvKZrMxZMiQ2HfffWP33XePwsJCS9mB1q5dO+MXv/jFv995550rbQMAAPKbAhgAAJqIbDabeeKJJ47fZ599fuSu3x0jl8vFwoULY/r06TF79uzYtGmTpcBOUFpaGkOGDInhw4fH\
gAEDLGQHaWhoqJ42bdo1Rx555J9tAwAA8pcCGAAAmoDjjz++7ZVXXvmr1q1be9fvDrBmzZqYNm1azJw5M1audHMc7EodO3aMz3/+87H//vt7X/CO+3fetDPPPPOScePGfWAbAACQfxTAAACwi9100037HXvssf9W\
XFzc1ja2n1wuF6+99lo8//zzMW/evKivr7cUaEKKiopizz33jBEjRsTnPve5yGQylrId1dbWrvrjH/948Q9+8INZtgEAAPlFAQwAALvIkCFDSu+///5zunTp8k+2sf2sXbs2Jk+eHNOnT48PP/zQQiABKisrY8SI\
EXHIIYdEeXm5hWxHy5Yte+zrX//6f86ZM6fGNgAAID9sqQAurBwYXT/qC41VETUrsrYHAADb6IILLtjt97///VVt2rQZZhvbx+LFi2P8+PFx9913xxtvvBG1tbWWAgmxadOmeOONN+LZZ5+NtWvXRps2bTweejtp\
0aJFv5NOOumg0tLSuc8+++xaGwEAgPQr61wfBR/zu7XuAAYAgO0sm81mJk2a9PVhw4b9pKCgwG9VfkZ1dXUxY8aMeOaZZ+K9996zEEiRfv36xSGHHBJDhw6NgoICC/mMGhsbN8+YMeOaL37xi+Pq6upyNgIAAOnl\
EdAAALCTHH/88W2vuuqqCyorK/exjc9mzZo18dRTT8XUqVNj06ZNFgIpVlFREZ///OfjsMMOi8rKSgv5jNavXz/r9NNPv3DcuHEf2AYAAKSTAhgAAHaC22677fNf+9rXzstms5W2se0WLVoUjz/+eMybNy9yOTew\
QT4pKiqKIUOGxBFHHBG9e/e2kM+grq5u3QMPPHDRySefPM02AAAgfRTAAACwA1VUVBQ8/fTTpwwcOPCUTCbjGabbIJfLxauvvhpPPvlkLFy40EIgz2UymRgwYEAcccQRMWjQIAvZ9n+3Ns6fP/+Www8//JaNGzc2\
2ggAAKTHlgrgwsqB0fWjvtBYFVGzwuvKAABgS0488cR2EyZMuLx79+5fzmQyGRvZOo2NjTFr1qy49dZb48knn4wPPvC0UuC/rV69OmbMmBFz5syJ0tLS6NSpU/jX7NbJZDKZ9u3bD/3+978/dPny5TNfffXValsB\
AIB0KOtcHwXlH/O9gDuAAQBg29x66637H3vssRcWFRW1sI2tU1NTE0899VQ8++yzsWHDBgsBPlGLFi3i4IMPjsMPPzxKS/28YmvV19d/OG7cuPNPPvnk6bYBAADJ5xHQAACwHWWz2cyzzz77rSFDhvzAI5+3zqZN\
m2Ly5Mnx1FNPKX6BbdKiRYs47LDD4pBDDlEEb6VcLtfwyiuvXHfooYfeWVdX5yXrAACQYApgAADYTo455pjW11133cWVlZV728ant2HDhnj88cdjypQpUVtbayHAZ1ZcXBwHHnhgfPGLX4wWLTyIYWusWbNm2re/\
/e3zn3nmGb+JAwAACeUdwAAAsB1cfvnlu1900UW/LS8v72cbn05VVVVMmDAhbrnllnjzzTejoaHBUoDtoqGhIZYsWRLPPfdc1NTURI8ePSKb9XOMT6OsrKzb17/+9SPbtm0774knnlhtIwAAkMDreu8ABgCAz+bh\
hx/+8qGHHnpOQUFBsW18sk2bNsUzzzwTTzzxRFRVVVkIsMOVl5fHkUceGYccckgUF/tX9afR2Ni46emnn/71Mccc87htAABAsngENAAAbKN27doVTZ48+YxevXodZxufrK6uLp5++umYOHGi4hfYJSoqKuKLX/xi\
HHzwwe4I/pQWLVr0x4MOOuiadevWeUwDAAAkhEdAAwDANjj22GPbPvzww7/p2LHjobaxZXV1dfHkk0/GddddF3Pnzo26ujpLAXaJzZs3x2uvvRbPPfdcRET06NEjCgsLLWYLWrduvfv3vve9fd9+++1pCxYsqLYR\
AABo+rb0CGgFMAAAfITLL7989wsuuOB3zZs372UbH6+xsTGmTJkS119/fbzyyiuKX6DJ2Lx5cyxYsCCmT58excXF0a1bt8hkMhbzMUpKSjp8+ctfPrJt27ZzvBcYAACaPu8ABgCArTB+/Pgjv/CFL/xLQUFBiW18\
vAULFsT48eNj6dKllgE0eT169IivfOUrMWjQIMvYgsbGxpqJEydecuyxxz5pGwAA0HR5BzAAAHwK7dq1K3ruued+1qNHj6/axsdbtGhR3H///bF48WLLABKnV69ecdxxx0WfPn0sYwuWLl3654MOOujy1atX19sG\
AAA0Pd4BDAAAn2DYsGHNn3766V936tTpC7bx0TZs2BD33Xdf/PGPf4y1a9daCJBI69evj2nTpsW6deuiZ8+eUVLiYQ8fpbKysv+3v/3t/lOmTJmyfPlyz/cHAIAmxjuAAQBgC372s5/1uP76669t0aKF54J+hJqa\
mhg/fnzcfPPN8fbbb0cul7MUINFyuVy888478cwzz0RVVVX07t07slk/A/lHZWVl3U488cTD6+rqZkyfPv1DGwEAgCZ0va4ABgCAj3bFFVfscdZZZ11dXFzcwTb+Xi6XixkzZsR1110XCxYsiMbGRksBUqWxsTGW\
LFkSM2bMiPLy8ujSpUtkMhmL+RvZbLbFQQcddHibNm1mP/HEE6ttBAAAmoYtFcDeAQwAQN6aNGnSqAMOOODsTCZTaBt/b9GiRXHPPffEu+++axlA3ujWrVucdNJJ0bt3b8v4B7lcrm7y5Mm//vKXv/yIbQAAwK63\
pXcAK4ABAMg7paWlBTNnzjyzT58+x9vG39uwYUOMGzcuZsyY4VHPQF7KZDKx3377xde//vWoqKiwkH+waNGiP+27775X1dTUeCwEAADsQgpgAAD4H926dctOnjz5V506dRppG/9fLpeLqVOnxp///OfYuHGjhQB5\
r6KiIkaNGhX777+/x0L/g+XLlz9+6KGHXvLuu+/W2QYAAOwaWyqAvQMYAIC8MXz48PInnnjiynbt2o2wjf/vnXfeiWuvvTaee+652Lx5s4UARMTmzZtjzpw58dprr0XPnj2jRYsWlvI/Kioq+n7rW98aMnXq1Ofe\
e+89f3AAAMAusKV3ACuAAQDIC9/+9rc73n777X9o0aLFANv4b1VVVXHXXXfFvffeG+vXr7cQgI+wbt26eP7552P9+vWx2267RVFRkaVERElJSefjjjvuoA8++GDKK6+88hcbAQCAnUsBDABAXjv//PP7XXzxxX8o\
KSnpbBv/bfr06XHttdfGokWLLAPgU3jnnXdi2rRp0bp16+jc2R8nERHZbLbyC1/4whElJSUvTp48eY2NAADAzqMABgAgb/3ud7/b60c/+tFVRUVFrWwjYs2aNXHzzTfHpEmTora21kIAtkJtbW289NJL8c4770Tf\
vn2jtLQ073dSWFhYNnz48C/26dNn4UMPPbTMpwQAAHYOBTAAAHnp1ltv3f+b3/zmfxYWFjbP913kcrl4/vnn4/rrr4/ly5f7cAB8BitXroxp06ZFRUVFdOvWLTKZTF7vo6CgIDto0KBDBw0atOiBBx54xycEAAB2\
vC0VwJmex8Z+H/WF+pURa17ym6wAACTTww8//KXDDjvsXzKZTN6/rPGDDz6I22+/Pd544w0fDIDtbMCAAfGtb30r2rRpk/e7yOVyjVOmTPn1yJEjH/LJAACAHavN3jVR1OGjv6YABgAgdV555ZXTPve5z30r3/fQ\
0NAQjz32WDz++ONRV1fngwGwg2Sz2Tj66KPjC1/4QhQUFOT9Pl5//fU79tprr9/7ZAAAwI6jAAYAIC9ks9nMyy+/fFafPn2Oz/ddvPvuu3HbbbfFe++954MBsJN069YtvvOd70S3bt3yfhdLliy5f5999rmypqam\
0ScDAAC2PwUwAACpV1paWjBr1qyzevfufVw+7yGXy8WTTz4ZDz74oLt+AXaBbDYbxxxzTBxxxBF5fzfw0qVLHxg6dOjlSmAAANj+FMAAAKRar169mk2ePHlsu3btDsrnPaxcuTJuueWWePvtt30oAHaxnj17ximn\
nBIdOnTI6z2sXr16yiGHHPIvS5Ys2exTAQAA28+WCuDCyoHR9aO+0FgVUbMia3sAADRpQ4cOLXvqqacub9Omzf75uoNcLhfPPPNMXH/99bF27VofCoAmYP369TFlypQoKSmJnj17RiaTycs9NG/evPtJJ500ZPLk\
yc+sWLHCoykAAGA7KetcHwXlH/01BTAAAIk1ZMiQ0kceeeSKVq1a7Z2vO6iuro7bb789nnjiiWhs9IRNgKaksbEx5s+fH++//34MGDAgstn8/DlLaWlpp6997WuDn3rqqadXrlxZ75MBAACfnQIYAIDUOfTQQ1s8\
+OCDv2/ZsuUe+bqDOXPmxNVXX+2RzwBN3PLly+OFF16Ijh075u0joUtLSzudcMIJ+7/00ktPv/3227U+FQAA8NkogAEASJVhw4Y1v++++37TsmXLQfl4/vr6+hg/fnz88Y9/jNpaP0MHSILNmzfHiy++GJs3b47d\
dtstCgoK8m4HxcXFbY866qg9n3vuuaeXL1/ucdAAAPAZKIABAEiNI488snLcuHG/b9GixcB8PP97770XV111VcyZM8eHASCBFi1aFC+//HL069cvWrRokXfnLykp6XDcccftP2fOnGcWLVq0yScCAAC2jQIYAIBU\
OPLIIyvvvPPO35aXl++Wj+d/+umn48Ybb4wPP/zQhwEgwf7yl7/ECy+8ECUlJdGrV6+8O3+zZs3aHHXUUfspgQEAYNspgAEASLxjjz227W233faH5s2b98m3s1dVVcXNN98cTz31VDQ2NvowAKRAY2NjzJ8/P5Yt\
WxYDBgyIZs2a5dX5mzVr1uaYY4458M0333xm4cKFNT4RAACwdRTAAAAk2qGHHtritttuuzofy9+33347rrnmmli8eLEPAkAKvf/++/HKK69Enz59orKyMq/Ons1mK4888sh9Zs6c+dTSpUs3+zQAAMCnpwAGACCx\
jjjiiJb33nvvteXl5f3y6dy5XC4mTZoUN998c1RVVfkgAKRYVVVVTJ06NbLZbPTp0ycymUzenL24uLjtV7/61c+/8sorTy1evLjWpwEAAD4dBTAAAIl06KGHtrj33nt/l2/lb3V1ddx0000xefLkyOVyPggAeSCX\
y8WCBQvi3Xffjd133z2y2fz5mUyzZs1aH3300fvNmDHjSXcCAwDAp6MABgAgcYYOHVo2fvz4qysqKgbk07mXLVsWV111lUc+A+SplStXxiuvvBKf+9znoqKiIm/O3axZszZHH3300GeeeebJFStW1PkkAADAlimA\
AQBIlCFDhpQ++uij17Rs2XL3fDr31KlT49prr42NGzf6EADksaqqqpg+fXq0bds2unTpkjfnLikpaT9q1KihTz755JMrV66s90kAAICPt6UCuMB6AABoSjp16pSdMGHCv1dWVu6RL2dubGyMcePGxR133BF1dW56\
AiCitrY2br755hg/fnw0NjbmzbkrKyv3mDBhwr9369bNXQkAALCNFMAAADQZrVq1Kpw+ffolbdq02T9fzlxdXR2/+93vYtKkSd73C8DfyeVy8fjjj8fvf//7qK6uzptzt2nTZv8pU6Zc0qpVq0KfAgAA2HoKYAAA\
moSKioqC2bNnX9KuXbuD8uXMS5cujYsuuijmz5/vAwDAx3r11VfjoosuiqVLl+bNmdu1a3fQ7Nmz/72iosLPrgAAYCu5iAYAoEmYOXPmz9q1a3dIvpz35ZdfjiuuuCLWrVsnfAA+0bp16+KKK66Il19+OW/O3K5d\
u4Nnzpz5M+kDAMDWUQADALDLvfjii2N69OgxKh/Omsvl4oEHHogbbrghamtrhQ/Ap1ZbWxs33HBDPPDAA3nz2oAePXqMevHFF8dIHwAAPj0FMAAAu9SkSZO+NnDgwFPy4ax1dXVx8803x8SJE73vF4BtksvlYuLE\
iXHLLbdEXV1dXpx54MCBJ0+aNOlr0gcAgE9HAQwAwC7z6KOPHnXggQeekw9nXbduXfz617+OWbNmCR6Az2zmzJnx61//Ol9eJZA58MADz3n00UePkjwAAHyywsqB0fWjvtBYFVGzImtDAADsEDfeeOO+Rx999EWZ\
TKYw7Wddvnx5XHXVVbFy5UrBA7DdbNiwIWbPnh0DBw6MioqKtB8307179/179uz56sMPP7xc+gAA5LuyzvVRUP7RX1MAAwCw011xxRV7fPe7372qoKCgWdrPOmfOnPjtb38bGzduFDwA2111dXVMmzYtOnfuHB07\
dkz1WTOZTOHuu+9+eJs2bV6aNGnSKukDAJDPFMAAADQZZ5xxRvef/exnvy0sLCxP+1knTJgQd999d9TX1wsegB2moaEhXnrppchms9G3b99UnzWTyRTttddeB/3lL395dubMmRukDwBAvlIAAwDQJBx00EEVf/jD\
H64pLi7ulOZz5nK5eOCBB+Kxxx4TOgA77c+eBQsWRF1dXfTv3z8ymUxqz1pQUFBywAEHDJs+ffqkpUuXbpY+AAD5aEsFcIH1AACwMwwaNKj0vvvuu7qsrKxXms9ZV1cX1113XUyaNEnoAOx0EydOjOuvvz7q6upS\
fc6ysrJef/rTn67u379/idQBAODvKYABANjhKioqCh577LGLKyoqBqb5nNXV1XHNNdfE7NmzhQ7ALvPKK6/ElVdeGVVVVak+Z4sWLQZOnDhxbEVFhZ9vAQDA33CBDADADjdz5syftW3b9sA0n3HdunVx2WWXxRtv\
vCFwAHa5xYsXx2WXXRZr165N9TnbtWt34MyZM38mcQAA+P8UwAAA7FBPPvnkqB49eoxK8xlXrVoVV1xxRSxfvlzgADQZK1asiCuuuCJWrlyZ6nP26NFj1KRJk0ZJHAAA/lth5cDo+lFfaKyKqFmRtSEAALbZjTfe\
uO+XvvSlCzOZTGp/8fDdd9+NK6+8MtatWydwAJqc6urqmDVrVvTv3z8qKytTe85u3boN79mz57yHH37Yb2MBAJAXyjrXR0H5R39NAQwAwA5x3nnn9T311FOvLigoKE7rGV977bW45pprorq6WuAANFmbN2+OGTNm\
RI8ePaJ9+/apPGMmkykYNGjQIYWFhVOee+45v5UFAEDqKYABANipjjrqqFb/8R//8YdmzZq1SusZX3755bj++uujrq5O4AA0eQ0NDfHSSy9Fp06dolOnTqk8Y0FBQXbYsGGfnz9//qQ33nhjk9QBAEizLRXA3gEM\
AMB21a1bt+wNN9zwnyUlJR3TesYpU6bEjTfeGPX19QIHIDHq6+vjxhtvjKlTp6b2jCUlJZ1uuOGG/+jWrZu7GgAAyFsKYAAAtqunn376XyorK/dI6/kmTZoUd955ZzQ2NgobgMRpbGyMO+64I5588snUnrGysnLw\
008//UtpAwCQrxTAAABsN88///w3unTp8k9pPd/EiRNj3LhxkcvlhA1AYuVyubj//vtTXQJ36dLlS88+++yJ0gYAIB95BzAAANvFTTfdNPzII488L5PJZNJ4vsceeyzGjx8vaABS47XXXotmzZpF3759U3m+zp07\
79urV695Dz/88DJpAwCQNlt6B7ACGACAz+wXv/hF7x/+8IdXFxQUNEvj+R544IF45JFHBA1A6ixYsCDq6upiwIABqTtbJpPJDBo06ODGxsbnpk6dul7aAACkiQIYAIAd5oADDqj43e9+99tmzZq1TeP5xo0bF5Mm\
TRI0AKm1aNGi2Lx5cwwcODB1ZysoKMjut99+w5577rnH33vvvc3SBgAgLbZUAHsHMAAA2yybzWbuvPPOfyktLe2exvNNmDBB+QtAXpg0aVI89NBDqTxbaWlpj3vuuedfstlsRtIAAOQDBTAAANvs+eef/06HDh0O\
TePZHn744Xj44YeFDEDeeOSRR+LPf/5zKs/WoUOHw5599tlvSxkAgHygAAYAYJvcd999hw8ePPjUNJ7t/vvvjwkTJggZgLzz2GOPxX333ZfKs+25554/+NOf/nSYlAEASDvvAAYAYKudccYZ3ceMGXN5QUFBcdrO\
NnHixHjkkUeEDEDeWrx4cWSz2ejbt2/ajpbp06fPvn/5y18mz5w5c4OkAQBIsi29A1gBDADAVhk2bFjzG2+88Q/NmjVrl7azPfroo6l99CUAbI2FCxdGUVFR9OvXL1XnKigoKD7wwAP3e/LJJx9dsWJFnaQBAEiq\
LRXAHgENAMBWuffee39ZWlraPW3nevzxx+PBBx8UMAD8jz//+c8xceLE1J2rtLS0x3333fdLCQMAkFYKYAAAPrVJkyaN6tSp0xEpPFeMHz9ewADwD8aPHx+TJ09O3bk6der0hUmTJn1VwgAApJFHQAMA8Kmcd955\
fU888cR/z2QyRWk618yZM+Puu+8WMAB8jNdeey06duwYnTt3TtW5unbtuk9BQcHzzz333DopAwCQNN4BDADAZ3LEEUe0vOKKK67NZrOVaTrXyy+/HDfffHPkcjkhA8DHyOVyMXv27OjSpUt06tQpNefKZDJF++yz\
z/CpU6c+9u67726WNAAASeIdwAAAbLNsNpu55ZZb/q2kpKRjms61YMGCuPnmm6OxsVHIAPAJGhsb4+abb44333wzVecqLS3tcvfdd5+fzWYzUgYAIC0UwAAAbNGkSZO+3rZt2wPTdKZly5bFDTfcEPX19QIGgE+p\
rq4urr322li+fHmqztWuXbsDH3/88VESBgAgLTwCGgCAj3XZZZcN+upXvzo2k8mk5hcH33///bjyyiujqqpKwACwlerq6uLll1+OIUOGRHl5eWrO1aVLl31LS0unPvPMM2ukDABAEngENAAAW61///4lJ5988q8y\
mUxRWs60YcOG+P3vfx8bN24UMABso40bN8bvfve7VP15WlBQkP3hD394ft++fYslDABA4q9vrQAAgI/y4IMPnl1WVtYrLeeprq6O3/zmN7Fq1SrhAsBntGrVqrjyyiujuro6NWcqKyvr8/DDD58lXQAAkk4BDADA\
/zF+/Pgju3XrdnRazlNfX5/KdxYCwK60fPnyuO6666K+vj41Z+rRo8dXx40bd4R0AQBIMgUwAAB/53vf+16nI4444py0nCeXy8Vtt90Wb7zxhnABYDt7/fXX47bbbotcLpeaMx155JHnfvvb3+4oXQAAkkoBDADA\
/6qoqCi4+OKLLywsLCxPy5nGjx8fs2bNEi4A7CCzZs2Khx56KDXnKSwsrPj1r399QUVFhZ+bAQCQSC5kAQD4XxMnThxdWVk5OC3nef7552PixImCBYAd7LHHHosXXnghNeeprKzc89FHHz1RsgAAJFFh5cDo+lFf\
aKyKqFmRtSEAgDxxwQUX7DZq1KgLM5lMYRrO8+qrr8Ytt9ySqkdSAkBT/7O3d+/e0a5du1Scp2PHjkNzudxzU6ZMWSddAACamrLO9VHwMc/wcwcwAADRt2/f4h//+McXZzKZVPwG4HvvvRc33HBDNDY2ChcAdpKG\
hoa47rrrYtmyZak4T0FBQfbss88e27dv32LpAgCQqGtZKwAAYPz48T8qKyvrkYazbNiwIX7/+99HbW2tYAFgJ9u0aVP8/ve/j40bN6biPGVlZb3GjRs3RrIAACSJAhgAIM/ddNNNw/v06XN8Gs5SX18f1157baxd\
u1awALCLrFmzJq699tqor69PxXn69ev3jd///vdDJQsAQFIogAEA8thBBx1Uceyxx/5rRGTScJ477rgjFi9eLFgA2MUWLVoUd955Z1qOU/CNb3zj34YNG9ZcsgAAJOIC1goAAPLXzTfffFZxcXG7NJxl4sSJMX36\
dKECQBMxbdq0mDRpUirOUlJS0unOO+88Q6oAACSBAhgAIE/913/914FdunT5UhrO8tprr8Wf//xnoQJAEzN+/PhYsGBBKs7SrVu3o2+66abhUgUAoKlTAAMA5KEvfelLlV/5yld+lYazrFixIq6//vpobGwULAA0\
MY2NjXHdddfFihUr0nCczHHHHfergw46qEKyAAA0ZQpgAIA8dPXVV5+ezWYrk36OmpqauPbaa2PTpk1CBYAmatOmTXHttddGTU1N4s+SzWbb3njjjT+RKgAATZkCGAAgz9x6663Du3Tp8uWknyOXy8Utt9wSK1eu\
FCoANHErV66MW2+9NXK5XOLP4lHQAAA0dQpgAIA8MnTo0LKvfvWrv0jDWSZMmBBz584VKgAkxJw5c+Kxxx5LxVlGjRr1i6FDh5ZJFQCApkgBDACQR+64444fFRcXd0z6OV5++eV45JFHBAoACfPQQw+l4he4SkpK\
Ot5xxx0/lCgAAE2RAhgAIE9cfvnlu/fs2XNU0s/xwQcfxB133JGKR0gCQL7J5XJx2223xZo1axJ/lp49ex57+eWX7y5VAACaGgUwAEAe6NatW/a73/3uv2YymURf/9XX18cNN9wQ1dXVQgWAhKqqqoobb7wx6uvr\
E32OTCZT8N3vfvdX3bp1y0oVAICmRAEMAJAHxo8ff0pZWVmvpJ/jnnvuiaVLlwoUABJuyZIlcd999yX+HGVlZT3Hjx9/ikQBAGhKFMAAACn385//vOeAAQNGJ/0c06dPjylTpggUAFJi8uTJMWPGjMSfY8CAAaN/\
/vOf95QoAABNhQIYACDFstls5qyzzjo3k8kk+tGEK1asiLvvvlugAJAyd911V6xYsSLRZ8hkMtmzzjrr3Gw2m5EoAABNgQIYACDFxo0b98XKysq9knyG2trauOGGG6K2tlagAJAyf/1zfvPmzYk+R2Vl5V7jxo0b\
KVEAAJoCBTAAQEoNHz68/OCDDz4t6ee4//77Y/ny5QIFgJRavnx5jBs3LvHnGDFixI+HDRvWXKIAAOxqCmAAgJS69dZbT8tms22TfIYZM2bEc889J0wASLnJkyfHzJkzE32G4uLitrfffvtp0gQAYFdTAAMApNBV\
V121R48ePb6S5DOsXLky7rrrLmECQJ64++6744MPPkj0GXr27PnVK664Yg9pAgCwKymAAQBSprS0tOAb3/jGT5N8rdfY2Bi333679/4CQB6pqamJ2267LRobG5N8jIJvfvObZ5aWlvqZGwAAu+6i1AoAANJlwoQJ\
X6uoqBiQ5DOMHz8+Fi1aJEwAyDNvvvlmPPjgg4k+Q4sWLQY9+OCDx0gTAIBdRQEMAJAiRx55ZOWwYcN+kOQzzJ07N5544glhAkCemjhxYixYsCDRZxg+fPiPjjjiiJbSBABgV1AAAwCkyBVXXHFyUVFRRVLnr6qq\
ijvvvDNyuZwwASBP5XK5uP3226O6ujqxZygqKmrxm9/85mRpAgCwKyiAAQBS4vzzz+/Xu3fv45J8httvvz0+/PBDYQJAnlu3bl3cfvvtiT5D7969jz///PP7SRMAgJ1NAQwAkALZbDZz6qmn/jyTyST2+m769Okx\
Z84cYQIAERExe/bsmDFjRmLnz2QyBaeeeurPs9lsRpoAAOxMCmAAgBT44x//eERlZeXgpM6/du3auPfeewUJAPyde+65J9atW5fY+SsrKwf/6U9/+oIkAQDYmRTAAAAJ17dv3+JDDjnkR0k+w9133x01NTXCBAD+\
Tk1NTdx9992JPsPBBx/8o759+xZLEwCAnUUBDACQcHfdddc3S0pKOiV1/smTJ8e8efMECQB8pLlz58azzz6b2PlLSko63nPPPd+SJAAAO4sCGAAgwb70pS9VDhw48KSkzr9mzZoYP368IAGALXrggQdizZo1iZ2/\
f//+Jx111FGtJAkAwM6gAAYASLArrrji1MLCwvIkzp7L5eK2226LTZs2CRIA2KJNmzbFbbfdFrlcLpHzFxYWll1++eU/kCQAADuDAhgAIKF+8Ytf9O7evftXkjr/s88+G2+88YYgAYBP5Y033ojnn38+sfN369bt\
6F/96ld9JAkAwI6mAAYASKgf/vCHP8pkMom8nvvggw/igQceECIAsFXGjRsX69atS+TsmUym4NRTT/2xFAEA2NEUwAAACXTdddcNa9eu3YFJnD2Xy8Udd9wRtbW1ggQAtsqmTZvizjvvTOz8bdq02f+mm27aT5IA\
AOxICmAAgIQpLS0t+NrXvnZ6Uud/4YUXYuHChYIEALbJq6++GjNmzEjs/Mccc8zpFRUVfiYHAMAO42ITACBhbr/99oMrKip2S+LsGzZsiHHjxgkRAPhM7r///qiqqkrk7OXl5X3/67/+6wgpAgCwoyiAAQASpKKi\
ouCwww47Nanz33vvvYn9YS0A0HRs2LAh7r///sTOf9BBB/1zq1atCiUJAMCOoAAGAEiQ+++//+iysrKeSZx9zpw58dJLLwkRANguXnjhhViwYEEiZy8tLe32xz/+8StSBABgR1AAAwAkRN++fYv33Xfff07i7LW1\
tXHvvfcKEQDYru6+++6oq6tL5Oz77bffKf379y+RIgAA25sCGAAgIW6++eZRxcXFbZM4+yOPPBJr164VIgCwXa1atSoee+yxRM6ezWbb3njjjV+TIgAA25sCGAAgAYYOHVq21157fSeJs7/33nvxxBNPCBEA2CEm\
TpwYK1asSOTsQ4YM+c7QoUPLpAgAwPakAAYASIBrr732xKKiosqkzZ3L5eKee+6JxsZGIQIAO0R9fX3cddddkcvlEjd7UVFR5bXXXnuCFAEA2J4UwAAATdwBBxxQMWDAgG8kcfYZM2bEW2+9JUQAYId6880348UX\
X0zk7AMGDPjG8OHDy6UIAMD2ogAGAGjirrrqqhOKiooqkjb3pk2b4oEHHhAgALBT3H///VFbW5u4uYuKilpcffXV7gIGAGC7UQADADRhBx10UEX//v0Teffvww8/HB9++KEQAYCdYv369TFhwoREzj5w4MBvHHDA\
ARVSBABge1AAAwA0Yf/5n/95bGFhYfOkzb1q1aqYPHmyAAGAnerpp5+O1atXJ27uwsLC8ssuu2yUBAEA2B4UwAAATdQBBxxQMWjQoNFJnP3uu++O+vp6IQIAO1V9fX3cddddiZx99913/+bQoUPLpAgAwGelAAYA\
aKIuv/zyYwsLC8uTNvfcuXNjwYIFAgQAdokFCxbE3LlzEzd3UVFRi9/97ndflyAAAJ+VAhgAoAkaOnRo2aBBgxL37t+6urr405/+JEAAYJf605/+FHV1dYmbe/fdd//mkCFDSiUIAMBnoQAGAGiCfvOb33ylqKio\
ZdLmfu655xL53j0AIF1Wr14dzz33XOLmLioqann11VcfLUEAAD4LBTAAQBPTq1evZoMHD/5m0uaurq6ORx55RIAAQJPwyCOPRHV1deLmHjJkyLe6deuWlSAAANtKAQwA0MTcdNNNxxQXF7dN2twTJkyIqqoqAQIA\
TUJVVVUifzmtuLi43a233uouYAAAtpkCGACgCWnVqlXhXnvtdVLS5l61alU8++yzAgQAmpTJkyfHqlWrEjf30KFDR7dq1apQggAAbAsFMABAE3LLLbccXlJS0jlpcz/44INRX18vQACgSamvr48HH3wwcXOXlJR0\
vummmw6VIAAA20IBDADQRGSz2cwBBxzw7aTNvWjRonjppZcECAA0SS+99FIsXrw4cXOPGDHiO9lsNiNBAAC2lgIYAKCJuOaaa/YuLy/vm7S5H3roocjlcgIEAJqkXC6XyLuAy8vL+1111VV7SRAAgK2lAAYAaCK+\
8pWvfDdpM8+bNy8WLlwoPACgSVu4cGG8+uqrrg8BAMgLCmAAgCbgsssuG1RZWblPkmbO5XIxfvx44QEAifDAAw8k7qklrVu33veSSy7pLz0AALaGAhgAoAkYNWrUCUmbefbs2bFs2TLhAQCJsGzZsnjllVcSN/cJ\
J5xwovQAANgaCmAAgF3sn//5nzt37NjxiCTN3NjYGA888IDwAIBEGT9+fDQ0NCRq5k6dOn1h9OjRHaQHAMCnpQAGANjFfvSjH30tk8kk6rps2rRpsWrVKuEBAImyatWqeOGFFxI1cyaTKfzpT386SnoAAHxaCmAA\
gF1o0KBBpX369Plqkmaur6+PCRMmCA8ASKQJEyZEXV1dombu27fvV/r27VssPQAAPg0FMADALnTZZZcdXlRUVJGkmadOnRpr164VHgCQSOvXr48pU6YkauaioqLK3/zmN0dIDwCAT0MBDACwi2Sz2cy+++57UpJm\
rqurc/cvAJB4jz76aOLuAt5///1PymazGekBAPBJFMAAALvI1VdfPbSsrKx3kmaeMmVKbNiwQXgAQKJt2LAhnn/++UTNXFZW1ueqq67aS3oAAHwSBTAAwC7y5S9/+bgkzVtfXx8TJ04UHACQCo8//nji7gL+0pe+\
dLzkAAD4JApgAIBdYPTo0R3atm07IkkzT5s2LdatWyc8ACAVPvzww5g+fXqiZm7fvv2I0aNHd5AeAABbogAGANgFfvrTn47KZDKFSZm3vr4+HnnkEcEBAKnyyCOPRH19fWLmzWQyhT/96U+/JjkAALZEAQwAsJN1\
6tQp26dPn6OTNLO7fwGANFq3bl1MmzYtUTP36dPnmE6dOmWlBwDAx1EAAwDsZFddddUB2Wy2dVLmbWxsjEmTJgmOVOvYsWN06OCJmgD5aNKkSdHY2JiYebPZbOurrrrqAMkBAPBxFMAAADvZiBEjvp6keV988cVY\
tWqV4Ei1Ll26xIUXXhinnXZadO3a1UIA8siqVavipZdecj0JAEBqKIABAHaiM844o3tlZeXeSZk3l8vFxIkTBUdeyGQyMXjw4PjVr34VY8aMcUcwQB55/PHHI5fLJWbeysrKvc8444zukgMA4KMogAEAdqJTTjnl\
qxGRScq8CxYsiPfee09w5JVMJhN77713XHjhhTFmzJho3769pQCk3HvvvRcLFy5M1B9X/3NdCQAA/4cCGABgJ+nVq1ezXr16fTlJM3v3L/nsr0XwBRdcECeffHK0bdvWUgBSLGnXPb169fpyr169mkkOAIB/pAAG\
ANhJrrjiioOLiopaJmXeBN4JAztEYWFhDB8+PC688MIYPXp0VFZWWgpACi1YsCCWLVuWmHmLiopaXnnllYdIDgCAf6QABgDYSYYPH/6VJM2btHfhwY5WVFQUI0aMiEsuuSRGjx4dLVu2tBSAFMnlcvH4448naub9\
9tvvK5IDAOAfKYABAHaC0aNHd6isrByalHnXrl0bL7/8suDgI/y1CL744ovjhBNOiBYtWlgKQEq89NJLsW7dusTMW1lZudfo0aM7SA4AgL+lAAYA2AlOP/30o5J07fXMM89EQ0OD4GALiouL47DDDouxY8fGqFGj\
oqyszFIAEq6hoSGeeeaZJI1c8D/XmQAA8P8vEq0AAGDHymazmX79+n05KfPW1tbGlClTBAefUnFxcYwcOTIuvfTSGDVqVJSWlloKQII9//zzUVtbm5h5+/Xr9+VsNpuRHAAAf6UABgDYwX7zm9/sWVJS0jkp886Y\
MSOqq6sFB1uppKQkRo4cGZdcckkcffTRUVJSYikACVRdXR0zZ85M0p8/na+44orBkgMA4K8UwAAAO9gXvvCFLyVl1lwuF08//bTQ4DNo3rx5HHXUUXHJJZfEyJEjI5vNWgpAwjz11FORy+USM++RRx75ZakBAPBX\
CmAAgB1oyJAhpZ07dz4iKfO+/vrrsWLFCsHBdlBeXh6jRo2KSy+9VBEMkDArVqyI119/PTHzdunS5fD+/ft79AQAABGhAAYA2KHGjh17aGFhYWJeCOruX9j+KioqYtSoUXHxxRfH4YcfHkVFRZYC4LpouyosLGz+\
H//xHwdLDQCACAUwAMAOteeeex6ZlFnXrl0b8+bNExrsIK1atYrjjz8+LrroohgxYkQUFPh2DKApmzdvXqxZsyYx8+61115HSg0AgAgFMADADnPMMce0bt269b5Jmfe5556LxsZGwcEO1qZNmxg9enRcfPHFimCA\
JqyxsTGee+65JP35MvyYY45pLTkAAPykAQBgBznzzDMPz2Qyibjeqq+vj6lTpwoNdqK2bdvG6NGj47zzzovhw4crggGaoBdeeCHq6+sTMWsmkyk844wzDpUaAAB+wgAAsIP079//C0mZdc6cObFhwwahwS7QqVOn\
OPnkk+Pf/u3fYu+9945MJmMpAE3Ehg0bYvbs2YmZd8CAAR4DDQCAAhgAYEf43ve+16mysnKPpMybpMcbQlp17tw5xowZE7/61a8UwQBNyPPPP5+YWSsrKwd/73vf6yQ1AID8pgAGANgBTj755CMiIhHtzcqVK+P1\
118XGjQRXbt2jTFjxsQ555wTgwcPthCAXez111+PlStXJmXczMknn3y41AAA8psCGABgB+jXr19iHv88ZcqUyOVyQoMmpnfv3nHaaafFOeecE/3797cQgF0kl8vFlClTknQd6jHQAAB5TgEMALCdnX766d0qKip2\
S8Ks9fX1MW3aNKFBE9anT58466yz4pxzzonddtvNQgB2gWnTpkV9fX0iZq2oqNjt9NNP7yY1AID8pQAGANjORo8efURSZp03b15s3LhRaJAAffr0ibPPPjvOPPPM6Nmzp4UA7EQbN26MefPmuR4FACARFMAAANtZ\
r169EvPetSQ9zhD4bwMGDIhf/vKXceaZZ0b37t0tBGAnmTp1apKuRw+TGABA/lIAAwBsR2eccUb38vLyvkmYdf369fHaa68JDRJqwIAB8S//8i9x2mmnRbdunvQJsKPNnz8/Pvzww0TMWl5e3u9HP/pRF6kBAOQn\
BTAAwHZ03HHHHZSUWWfMmBGNjY1CgwTLZDIxePDg+Nd//dcYM2ZMdOjQwVIAdpDGxsaYMWNGYub9xje+cYjUAADykwIYAGA76tOnz8FJmDOXyyXqMYbAlmUymdh7773jwgsvjDFjxkT79u0tBWAHeOGFF5J0XXqI\
xAAA8pMCGABgOznppJPat2zZcvckzLpkyZJYuXKl0CBl/loEX3DBBXHyySdH27ZtLQVgO1qxYkW8/fbbiZi1srJy0PHHH+8PAgCAPKQABgDYTr773e8eGBGZJMyapMcXAluvsLAwhg8fHhdeeGGMHj06KisrLQVg\
O5k+fXpSRi34/ve/f6DEAADyjwIYAGA72X333Q9Nwpz19fUxc+ZMgUEeKCoqihEjRsQll1wSo0ePjpYtW1oKwGc0c+bMqK+vT8SsAwcOPFRiAAD5RwEMALAdHHTQQRUtW7bcKwmzLly4MKqrq4UGeeSvRfDFF18c\
J5xwQrRo0cJSALZRVVVVvP7664mYtVWrVkOHDx9eLjUAgPyiAAYA2A7OPvvsz2cymaIkzOrxz5C/iouL47DDDouxY8fGqFGjoqyszFIAtkFSnqaSyWSy55577uclBgCQXxTAAADbwe67735AEuasra2NOXPmCAzy\
XHFxcYwcOTIuvfRSRTDANpg9e3bU1dUlYtY99tjjAIkBAOQXBTAAwGfUqlWrwnbt2u2fhFnnzZsXtbW1QgMiIqKkpCRGjhwZY8eOjaOPPjpKSkosBeBT2LRpU8ybNy8Rs7Zv337/iooKPwMEAMgjLv4AAD6jCy+8\
cPeioqKKJMz64osvCgz4P5o3bx5HHXVUXHLJJTFy5MjIZrOWAvAJZs2alYg5i4qKWlx88cWDJAYAkD8UwAAAn9GBBx6YiMfqVVdXJ+ZOFWDXKC8vj1GjRsWll16qCAb4BPPmzYuamppEzHrQQQd5DDQAQB5RAAMA\
fEZdu3YdnoQ5582bF/X19QIDPlFFRUWMGjUqLr744jj88MOjqKjIUgD+QV1dXbz66quJmLVLly77SwwAIH8ogAEAPoNTTjmlY3l5+W5JmPXll18WGLBVWrVqFccff3xcdNFFMWLEiCgo8C0kwN966aWXEjFnRUXF\
bieddFJ7iQEA5AffvQMAfAYnnnji55MwZ21tbcyfP19gwDZp06ZNjB49OsaOHasIBvgb8+fPj9ra2iSMmvnud7/7eYkBAOQH37UDAHwGn/vc5/ZLwpwLFy6Muro6gQGfyV+L4PPOOy+GDx+uCAby3ubNm2PhwoWJ\
mLVfv37DJQYAkB98tw4AsI1atWpV2Lp1672TMKvHPwPbU6dOneLkk0+Oc889NwYNGmQhQF6bPXt2IuZs06bN3hUVFX4WCACQB1z0AQBso/PPP39gYWFheVOfs76+PubMmSMwYLvr2bNn/OQnP4nzzjsv9t5778hk\
MpYC5J3Zs2dHfX19k5+zqKio4vzzzx8oMQCA9FMAAwBso/3333/fJMz5+uuvR01NjcCAHaZLly4xZsyYOOecc2Lw4MEWAuSV6urqeOONNxIx64EHHriPxAAA0k8BDACwjbp27ZqIxz/PnTtXWMBO0bt37zjttNPi\
nHPOif79+1sIkDeScr3VvXv3vaUFAJB+CmAAgG0wZMiQ0srKyj2a+py5XM7jn4Gdrk+fPnHWWWfFOeecE7vttpuFAKk3e/bsyOVyTX7Oli1b7jlo0KBSiQEApJsCGABgG5x55pl7ZjKZbFOfc9myZbFu3TqBAbtE\
nz594uyzz44zzzwzevbsaSFAaq1bty6WL1/e5OfMZDLZs846a4jEAADSrcgKAAC23tChQ4clYc558+YJC9jlBgwYEAMGDIgFCxbE+PHjY+nSpZYCpM68efOiS5cuTX7OffbZZ5+ImC4xAID0cgcwAMA26Nix4z5J\
mHP+/PnCApqMAQMGxC9/+cs47bTTolu3bhYCpEpSrrs6deq0j7QAANJNAQwAsJWOOOKIlhUVFf2a+pxVVVWxaNEigQFNSiaTicGDB8e//uu/xpgxY6JDhw6WAqTCW2+9FVVVVU1+zoqKis8deuihLSQGAJBeCmAA\
gK108sknD46ITFOfc/78+dHY2CgwoEnKZDKx9957x4UXXhhjxoyJ9u3bWwqQaI2NjbFgwYJE/Cv4u9/97h4SAwBILwUwAMBW2n333fdMwpze/wskwV+L4AsuuCBOPvnkaNu2raUAiZWU66/BgwfvKS0AgPQqsgIA\
gK3Trl27wU19xlwul5Q7UAAiIqKwsDCGDx8e++yzT0ybNi0mTJgQ69evtxggURYsWBC5XC4ymab9sJgOHToMlhYAQHq5AxgAYCsMGjSotGXLlgOa+pzvvfdebNy4UWBA4hQVFcWIESPikksuidGjR0fLli0tBUiM\
Dz/8MJYtW9bk52zZsuXA/v37l0gMACCdFMAAAFvhxz/+8aBMJtPkn6Li7l8g6f5aBI8dOzZOOOGEaNGihaUAibBw4cImP2Mmk8n+5Cc/GSAtAIB0UgADAGyFvffee88kzJmEHzwCfBrNmjWLww47LMaOHRujRo2K\
srIySwGatKT8Il5SrmsBANh63gEMALAVunbtOqSpz1hfXx9vvvmmsIBUKS4ujpEjR8bBBx8czz77bDz++ONRXV1tMUCT8+abb0Z9fX0UFTXtH7t16dJlT2kBAKSTO4ABAD6lioqKgoqKikFNfc4lS5bE5s2bBQak\
UklJSYwcOTLGjh0bRx99dJSUeIUl0LTU1tbG0qVLm/ycLVu2HFRaWupngwAAKeQiDwDgUzr77LP7FhYWNvlnj7722mvCAlKvefPmcdRRR8Ull1wSI0eOjGbNmlkK4HpsKxQWFpafffbZvaQFAJA+CmAAgE9p//33\
75+EOV9//XVhAXmjvLw8Ro0aFf/+7/8eI0eOjGw2aymA67FP6fOf//xAaQEApI8CGADgU+rRo8fuTX3G2traePvtt4UF5J2KiooYNWpUXHzxxXH44Yc3+XdvAum2ePHiRLySo1evXoOkBQCQPgpgAIBPqXXr1k3+\
DoklS5ZEQ0ODsIC81apVqzj++OPj4osvjhEjRkRBgW97gZ2voaEhlixZ0uTnbNOmjQIYACCFfCcMAPApDBkypLR58+a9m/qcb775prAAIqJ169YxevToGDt2rCIYcF32MZo3b95n0KBBpdICAEgX3wEDAHwKp556\
av9MJtPkr53eeustYQH8jTZt2sTo0aPjvPPOi+HDhyuCAddlfyOTyRT84Ac/+Jy0AADSxXe+AACfwuDBg5v84/Hq6+tj0aJFwgL4CJ06dYqTTz45/u3f/i323nvvyGQylgLsUIsXL07Eqzn23HPPgdICAEgXBTAA\
wKfQpUuXAU19xnfeeSfq6uqEBbAFnTt3jjFjxiiCgR2utrY23n333SRc53oPMABAyiiAAQA+hZYtW/Zv6jN6/DPAp9elS5cYM2ZMnHvuuTF48GALAfL2+iwJ17kAAGwdBTAAwCcYPnx4eUlJSeemPqfHPwNsvV69\
esVpp50W55xzTvTvrwMB8u/6rLS0tPPw4cPLpQUAkB4KYACAT/Ctb31rt4ho8s8IXbx4sbAAtlGfPn3irLPOinPOOSd22203CwG2i4T8gl7m29/+dj9pAQCkhwIYAOAT7L777k2+CVi7dm1s2LBBWACfUZ8+feLs\
s8+OM888M3r27GkhwGfy4Ycfxrp165r8nAMHDlQAAwCkSJEVAABsWadOnZr8D8TefvttQQFsRwMGDIgBAwbEggULYvz48bF06VJLAbb5Oq1Vq1audwEA2GkUwAAAn6CyslIBDJCnBgwYEP3794958+bFQw89FO++\
+66lAFtlyZIlsddeezX1613PvgcASBEFMADAFnTq1CnbvHnzXk19ziVLlggLYAfJZDIxePDg2GOPPeLll1+OBx98MFauXGkxQGqu05o3b967Xbt2RatXr66XGABA8nkHMADAFowZM6ZnJpPJNuUZGxsbPZoUYCfI\
ZDKx9957x4UXXhhjxoyJ9u3bWwrwiZYuXRqNjY1NesaCgoLsqaee2kNaAADp4A5gAIAt2Hvvvfs29RlXrlwZtbW1wgLYSf5aBO+5554xa9asmDBhQqxevdpigI9UW1sb77//fnTu3LlJzzls2LC+EbFIYgAAyecO\
YACALejRo0eTL4DfeecdQQHsAoWFhTF8+PC48MILY/To0VFZWWkpQGKv15Jw3QsAwKejAAYA2ILWrVs3+ff/vvvuu4IC2IUKCwtjxIgRcckll8To0aOjZcuWlgIk7notCde9AAB8Oh4BDQCwBc2bN+/Z1GdUAAM0\
kW+wi4pixIgRsd9++8WUKVPiscceiw0bNlgMEO+9914SrnsVwAAAKeEOYACAj9G/f/+SkpKSjk19TgUwQNPSrFmzOOyww2Ls2LExatSoKCsrsxTIc0m4XistLe3Ut2/fYmkBACSfAhgA4GOccMIJ3Zr69dK6deui\
qqpKWABNUHFxcYwcOTJ+/etfK4Ihz1VVVcX69eub+pgF3/zmN7tLCwAg+RTAAAAfY8iQIT2b+oxJeJwgQL77axE8duzYOProo6OkpMRSIA8l4botCde/AAB8MgUwAMDH6N69e8+mPqPHPwMkR/PmzeOoo46KSy65\
JEaOHBnNmjWzFMgjSbhuS8L1LwAAn0wBDADwMVq1atWjqc+4bNkyQQEkTHl5eYwaNSr+/d//PUaOHBnZbNZSIA8k4botCde/AAB8MgUwAMDHqKio6NXUZ1y+fLmgAJL750yMGjUqLr744jj88MOjqKjIUiDFknDd\
1rJly16SAgBIPgUwAMBHyGazmbKysq5NecbGxsZYtWqVsAASrlWrVnH88cfHxRdfHCNGjIiCAt+qQxqtWrUqGhsbm/SMJSUlXbPZbEZaAADJ5rtKAICPcNxxx7UrKCgobsozrl69Ourr64UFkBKtW7eO0aNHx9ix\
YxXBkEJ1dXXxwQcfNOkZCwoKio877rh20gIASDbfTQIAfITPf/7zXZr6jO+//76gAFKoTZs2MXr06Dj//PNj+PDhimBIkRUrVrgOBgBgh/NdJP+PvTuPr7I888d/nSwEkhD2HUQEUVRAoIiouCtq64Jabd1arVor\
bqO2tlXbaavTOu38Rqffdmpbu9rWpYogsqgFRXCttAIKArJDgAAJBLKQ5JzfH8WO4+DOcp6T9/v18jWvTv657ut6hNvnk/t+AICd2G+//bL+xVcSXiAC8PF17do1Lr300rj99ttj2LBhkUq5lRWSLgn7tyTsgwEA\
eH8FWgAA8H917txZAAxAVujevXtceeWVsXr16njiiSdi9uzZkclkNAYSKAn7tyTsgwEAeH8CYACAnWjXrp0roAHIKj169Igrr7wyli5dGpMmTYo5c+ZoCiRMEvZvSdgHAwDw/gTAAAA7UVxc3D3baxQAAzRPffr0\
ibFjx8aSJUti/PjxsWDBAk2BhEjC/i0J+2AAAN6fbwADAOxESUlJz2yur7q6Ourq6gwKoBnbb7/94l/+5V/ia1/7WhxwwAEaAglQV1cX1dXV9sEAAOxWAmAAgHc5/PDDSwsKCtpmc40VFRUGBUBERPTt2zduvPHG\
uOGGG2LffffVEMhy2b6PKygoaDt8+PASkwIASC4BMADAu5x44oldsr3GDRs2GBQA/8uAAQPiG9/4Rtxwww3Ru3dvDQH7uE+yH+5qUgAAyeUbwAAA79KvX7+sD4DXr19vUADs1IABA+LAAw+MuXPnxoQJE2LlypWa\
AlkkCTe5HHDAAV0i4i3TAgBIJgEwAMC7dO/evXO21+gEMADvJ5VKxaBBg2LgwIExe/bsGD9+fKxbt05jwD4uZ/bDAAC8NwEwAMC7tG/fvlO21ygABuDDSKVSMWzYsBg6dGjMnj07HnvsMbdIwF6WhBPASdgPAwDw\
3gTAAADv0rp166w/8ZCEF4cAZI+3g+BDDz00XnnllZg4caK/S8A+LtH7YQAA3psAGADgXUpKSrL6xENjY2Ns3rzZoAD4yPLz8+Pwww+P4cOHx/PPPx8TJ06MqqoqjYE9aPPmzdHY2BgFBdn7Wi7b98MAALw/ATAA\
wLu0bNmySzbXV1lZGZlMxqAA+Njy8/Nj1KhRMXLkyHjhhRcEwbAHZTKZqKqqio4dO9oPAwCwWwiAAQDepaioKKuvvKusrDQkAHaJgoKCGDVqVIwYMSJmzpwZkydPji1btmgM7IH9XDYHwNm+HwYA4P3laQEAwP8Y\
Pnx4SX5+fkk21ygABmBXa9GiRRx//PFxxx13xNlnnx0lJSWaAs14P5efn18yfPhwfxAAACSUABgA4B2OOOKIDtleo+//ArC7FBUVxejRo+P73/9+nH322VFcXKwpsBsk4cr1JOyLAQDYOQEwAMA79O3bt1221+gE\
MAC729tB8B133BGnn356tGrVSlOgme3n9ttvv7YmBQCQTAJgAIB36NSpkwAYAHYoKSmJz3zmM3HnnXfG6NGjo0WLFpoCzWQ/l4R9MQAAOycABgB4hw4dOrTN9hqTcGUgALmlpKQkzj777PjOd74To0aNivz8fE2B\
HN/PJWFfDADAzgmAAQDeoaysrG221ygABmBvad++fVx00UVx5513xgknnBCFhYWaAjm6nysrK3MCGAAgoQTAAADvUFJS0j6b68tkMlFdXW1QAOxV7dq1i/POOy+++93vxqhRoyIvz+sF+CiSsJ8rLS0VAAMAJJT/\
QgMAeIfi4uK22VxfXV1dNDY2GhQAWeHtE8F33HGHIBg+gsbGxqirq7MvBgBgt/BfZgAA79CqVausPung9C8A2ahDhw5x0UUXxbe//e04/PDDBcGQA/u6oqIiJ4ABABLKf5EBALxDQUGBABgAPqauXbvGpZdeGt/6\
1rdi2LBhkUqlNAUSuq9r0aJFW1MCAEimAi0AAPgfhYWFZdlc39atWw0JgKzXrVu3uPLKK2P16tXxxBNPxOzZsyOTyWgMJGhfl+37YgAA3psAGADgnZujgoLW2VyfE8AAJEmPHj3iyiuvjKVLl8akSZNizpw5mgIJ\
2ddl+74YAID35gpoAIAdWrdunZefn98ym2sUAAOQRH369ImxY8fGLbfcEgMGDNAQSMC+Lj8/v1WrVq28OwQASCCbOACAHQYNGlQSEVn9scJt27YZFACJtd9++8UNN9wQX/va1+KAAw7QEJq1BOzr8gYPHlxsUgAA\
ySMABgDY4YADDijJ9hpramoMCoDE69u3b9x4441xww03xL777qshNEu1tbVZX2P//v1LTQoAIHl8AxgAYIeePXtm/QuuJLwoBIAPa8CAATFgwICYP39+jBs3LpYvX64pNBtJ2Nf16NGjxKQAAJJHAAwAsEOnTp0E\
wACwFwwYMCAOPPDAmDt3bkyYMCFWrlypKeS8JOzrunbtKgAGAEggATAAwA5lZWVZ/4Krrq7OoADISalUKgYNGhQDBw6M2bNnx4QJE2Lt2rUaQ85KQgDcpk0bV0ADACSQABgAYIeysjIngAFgL0ulUjFs2LAYOnRo\
zJ49O8aPHx/r1q3TGHKOABgAgN1FAAwAsENJSUlxttfoBDAAzcXbQfCQIUPi5ZdfjokTJ0ZFRYXGkDOSEAAnYX8MAMD/JQAGANihqKioKNtrrKmpMSgAmpW8vLw4/PDDY/jw4fH888/HE088EZWVlRpD4iUhAG7R\
okWRSQEAJI8AGABgh8LCwhbZXF86nY7t27cbFADNUn5+fowaNSpGjhwZL7zwQkycODGqqqo0hsTavn17ZDKZSKVSWVtjixYtWpgUAEDyCIABAHbI9gC4oaHBkABo9goKCmLUqFExYsSImDlzZkyePDm2bNmiMSRO\
JpOJhoaGyOaMtbCw0AlgAIAk/neTFgAA7NgYFRRk9QuuxsZGQwKAHVq0aBHHH398HHnkkfHMM8/E1KlTY9u2bRpDomR7AJzt+2MAAN5jH6cFAAA7NkZZ/oLL9c8A8H8VFRXF6NGj49hjj41nnnkmpkyZEjU1NRpD\
ImT7DS8FBQWugAYASCABMADA2xujLH/B5QpoAHhvbwfBRx11VEyfPj2efvrpqK2t1RiymgAYAIDdIU8LAAD+QQAMAMlXUlISn/nMZ+LOO++M0aNHZ/X1uiAABgBgdxAAAwDskO1XQAuAAeDDKykpibPPPjv+7d/+\
LUaPHh2FhYWagv3dR5Sfn9/SlAAAkkcADADw9sYoL88JYADIMa1bt46zzz47vve978UJJ5wgCMb+7iPIz8/3LwwAQAIJgAEAdkilUlm9N2psbDQkAPiY2rVrF+edd15897vfjRNOOCEKCgo0Bfu7D94f55sSAEDy\
CIABAHbI9gA4nU4bEgB8Qu3bt/9nEDxq1KjIy/NqBPu799kfp0wJACB5/FcOAMAOXnABQPPRoUOHuOiii+J73/ueIJi9JpPJZHuJ/sUAAEggmzgAgP+R1QFwAl4QAkDidOzYMS666KL41re+FYcffnj4fTDs796x\
Oc7yG3IAANg5mzgAgITsjQTAALD7dOvWLS699NL41re+FcOGDRMEs0dk+xXQeXl5/kUAAEigAi0AAPiHbH/BJQAGgN2ve/fuceWVV8ayZcviiSeeiDlz5mgKzXl/5/AIAEACCYABAHbIZDJOAAMAERGx7777xtix\
Y2PJkiUxYcKEmD9/vqZgfwwAQCIIgAEA/ocr7gCA/2W//faLG264Id56660YP358vPnmm5rCLpPtV0Cn3IUOAJBIAmAAgB2y/QVXtr8gBIBc1rdv37jxxhvjrbfeinHjxsWiRYs0hU/MFdAAANjEAQDsXln9Bs4B\
DADY+/r27Rs333xz3HDDDdG7d28NIdf3d75BAgCQQE4AAwDskO0nMATAAJA9BgwYEAMGDIj58+fHI488EitXrtQUcnF/5woaAIAEcgIYAGCHVCqVzvL6DAkAssyAAQPi1ltvjbFjx0bPnj01hJza32UScEc1AAD/\
lxPAAAD/QwAMAHysv6MHDRoUBx98cDz//PMxadKk2LRpk8aQ+P1dtv+CJAAAO+cEMADADul0dr/fEgADQHarr6+PioqK2LZtm2aQE/u7dDrtBDAAQAI5AQwA8D+cAAYAPrK6urp4+umnY9q0acJfcm1/5wQwAEAC\
CYABAP6HEw4AwIfW0NAQ06ZNiyeffDK2bt2qIXxkCfgGsAAYACCBBMAAADtkMpmsDoDz8ny9AwCywdvB71NPPRXV1dUaQs7u7wTAAADJJAAGANgh219wCYABYO9qbGyMGTNmxJNPPhmVlZUawieWn5+f9VtkUwIA\
SB4BMADADplMpiGb6yssLDQkANgL0ul0zJo1KyZPnhwbN27UEHaZgoLsfjXX1NTUaEoAAAncZ2oBAMA/NDY2bs/m+gTAALBnpdPpePnll2Py5Mmxdu1aDWGXa9GiRbb/O1BvSgAAySMABgDYoampSQAMAEQmk4nZ\
s2fH448/HuXl5RpCs93fNTY2CoABABJIAAwAsENDQ0NWv+ASAAPA7vV28PvEE0/E6tWrNYTdLtuvgM72G3IAAHiPfaYWAAD8gyugAaD5mjNnTkyaNCmWLl2qGewx2X4FtAAYACCZBMAAADs0NTU5AQwAzcyCBQti\
woQJ8dZbb2kG9nfv0tDQIAAGAEggATAAwA7Z/oJLAAwAu87ChQtj/PjxsXjxYs1gr8n2K6Cz/RckAQB4j32mFgAA/EO2B8AFBQWRl5cX6XTasADgY1q+fHmMGzcu5s+frxnsVXl5eVkfAG/fvt0JYACABBIAAwDs\
0NDQkPUnHFq1ahXbtm0zLAD4iFauXBmPPPKI4Jes2tclYH8sAAYASCABMADADrW1tXXZXqMAGAA+mnXr1sX48eNj9uzZkclkNISs2tdlu7q6ulqTAgBIHgEwAMAOW7du3ZrtNSbhRSEAZIP169fHY489JvjFvu4T\
qK6u3mpSAADJIwAGANihqqpKAAwACbdhw4Z4/PHH45VXXommpiYNwb7uE6isrHT1DABAAgmAAQB22LRpU9a/4GrZsqVBAcBOVFVVxcSJE+OFF16IxsZGDSHrJSEA3rRpkxPAAAAJJAAGANhh3bp1WR8AOwEMAP/b\
li1bYsKECYJfEicJ+7ry8nIBMABAAgmAAQB2WLZsmSugASAhqqurY/LkyTFz5syor6/XEBInCfu6pUuXCoABABJIAAwAsMP8+fOz/gRwcXGxQQHQrNXU1MSUKVPimWeeEfySaEnY173++uu+AQwAkEACYACAHRYs\
WFCXyWQaUqlUYbbW2Lp1a4MCoFmqq6uLp59+OqZNmxbbtsmkSL5s39el0+mGpUuXbjcpAIDkEQADALxDU1PTtoKCgrbZWp8AGIDmZvv27TF9+vR48sknY+tWt9GSO7J9X9fU1ORfOACAhBIAAwC8Q0NDw9ZsDoBL\
S0sNCYDm8ndyTJs2LZ566qmorq7WEHJOtu/rGhsb/YsHAJBQAmAAgHeor6+vbNWqVc9src8JYAByXWNjY8yYMSOefPLJqKys1BByVrbv6+rr66tMCQAgmQTAAADv0NDQkNVvmgXAAOSqdDods2bNismTJ8fGjRs1\
hJyX7fu6bN8XAwDw3gTAAADvUFdXV5XN9ZWWlkYqlYpMJmNYAOSETCYTr732Wjz++OOxatUqDaFZSKVSUVJSktU11tbWVpkUAEAyCYABAN5h27Ztm7K5vvz8/GjVqlXU1NQYFgCJlslkYvbs2fH4449HeXm5htCs\
tGrVKvLz87O6xq1btzoBDACQUAJgAIB3qK6u3pztNZaVlQmAAUist4PfiRMnxpo1azSEZqmsrCzra9y2bVuVSQEAJJMAGADgHaqqqjZle43t2rWLtWvXGhYAiTNnzpyYNGlSLF26VDNo1tq1a5f1NW7atMkJYACA\
LNbQWBgFjQ0REZFKRSavMJre/pkAGADgHSoqKqqyvcYkvDAEgHdasGBBTJgwId566y3NgITs5zZs2CAABgDIYoUFDf9MejMRqab0/+S+AmAAgHdYtWpV1r/oatu2rUEBkAgLFy6M8ePHx+LFizUD3iEJAfDq1aur\
TAoAIJkEwAAA77BgwYKsD4CdAAYg2y1fvjzGjRsX8+fP1wzYiST8Ql8S9sUAAOycABgA4B2eeOKJjZlMpimVSuVna41OAAOQrVauXBmPPPKI4Bc+QLb/Ql8mk2l64oknNpoUAEAyCYABAN6huro6vX379g1FRUVd\
srVGJ4AByDZr166NCRMmxOzZsyOTyWgIJHw/t3379g3V1dVpkwIASCYBMADAu9TV1a0XAAPAB1u/fn089thjgl/Isf1cXV3delMCAEguATAAwLvU1dVVtGnTJmvrKykpiRYtWsT27dsNC4C9oqKiIiZOnBivvPJK\
NDU1aQh8BEVFRVFcXJz1+2GTAgBILgEwAMC7bN26dV2XLll7ADhSqVR07Ngx1qxZY1gA7FFVVVUxceLEeP755wW/8DF17NgxUqlU1u+HTQoAILkEwAAA71JVVZX1Jx46deokAAZgj9m8eXM8/vjj8cILL0RjY6OG\
wCfcx9kPAwCwOwmAAQDeZf369Vn/zbMkvDgEIPm2bNkSU6ZMiZkzZ0Z9fb2GwC7QsWNH+2EAAHYrATAAwLusXr066088JOHFIQDJVVNTE1OmTIlnnnlG8Au7WBJ+kW/VqlUCYACABBMAAwC8y9///ves/+aZABiA\
3aG2tjYmT54czz77bNTV1WkINNN93KuvvioABgBIMAEwAMC7PPzww+t//OMfN6RSqcJsrbFz584GBcAus3379pg+fXpMnTo1tm3bpiGwG2X7CeB0Ot3w8MMPC4ABABJMAAwA8C7V1dXpurq68latWu2TrTV26NAh\
8vLyIp1OGxgAH1tDQ0NMmzYtnnrqqaiurtYQ2M3y8vKiQ4cOWV1jfX39mtraWptMAIAEEwADAOxEbW3tmmwOgAsKCqJdu3axceNGwwLgI2tsbIwZM2bEk08+GZWVlRoCe0j79u2joCC7X8fV1NSUmxQAQLIJgAEA\
dmLz5s2r2rdvn9U1duvWTQAMwEeSTqdj1qxZMXnyZH+HwF7av2W7LVu2rDQpAIBkEwADAOzEpk2bVvfp0yera+zWrVvMmzfPsAD4QG8Hv1OmTIkNGzZoCOzF/Vu227BhwxqTAgBINgEwAMBOrFixYvWwYcOyusYk\
vEAEYO/KZDLx0ksvxZQpU6K83K2usLd17do162tctWrVKpMCAEg2ATAAwE7Mnz9/9ZgxY7K6xiS8QARg78hkMjF79uyYOHFirFnjMB9kiyT8At+8efP8oQEAkHACYACAnRg3btyab37zm5mISGVrjU4AA7Azc+bM\
iSeeeCKWLVumGZBlEvALfJlx48atNikAgGQTAAMA7MTrr79e29DQsKmwsLBDttZYXFwcZWVlsWXLFgMDIBYsWBDjx4+PJUuWaAZkobKysiguLs7qGhsaGjYuWLCgzrQAAJJNAAwA8B62bt26vF27dh2yucauXbsK\
gAGauYULF8b48eNj8eLFmgFZLAm3t2zbtm25SQEAJJ8AGADgPVRVVS1t167d0GyusWfPnrFw4ULDAmiGli1bFo899ljMnz9fMyABevbsmfU1VlZWLjUpAIDkEwADALyHdevWLevTp09W15iEF4kA7ForVqyIRx99\
VPALCZOEfdvatWuXmRQAQPIJgAEA3sPChQuXHX744VldY69evQwKoJlYtWpVjB8/PubOnRuZTEZDIGGSsG9buHDhMpMCAEg+ATAAwHuYNm3a0ksuuSSra+zevXvk5+dHU1OTgQHkqHXr1sX48eNj9uzZgl9IqIKC\
gkR8A/jpp59eZloAADmw/9QCAICde+ihhzbcd999W/Pz80uzdjNXUBBdunSJNWvWGBhAjqmoqIiJEyfGyy+/HOl0WkMgwbp27RoFBdn9Gq6xsbH6kUce2WBaAADJJwAGAHgf27ZtW15WVnZwNtfYq1cvATBADqmq\
qoqJEyfG888/74YHyBFJ+P7vtm3blpsUAEBuEAADALyPLVu2LMv2ALhnz57x0ksvGRZAwm3evDkef/zxeOGFF6KxsVFDIIck4fu/W7ZsWWpSAAC5QQAMAPA+1q9fvyzbT2z06NHDoAASbMuWLTFlypSYOXNm1NfX\
awjkoCTs19avX7/MpAAAcoMAGADgfSxYsGDh0KFDs7rGfffdN1KpVGQyGQMDSJCampqYMmVKPPPMM4JfyGGpVCr23XffrK9z/vz5C00LACA3CIABAN7Ho48++uYFF1yQ1TWWlJRE586dY926dQYGkAC1tbUxefLk\
ePbZZ6Ourk5DIMd17do1WrVqlfV1/vnPf15kWgAAuUEADADwPiZNmlRVX1+/oaioqGM217nvvvsKgAGy3Pbt22P69OkxderU2LZtm4ZAM9GnT5+sr7G+vr7iySefrDItAIDcIAAGAPgAW7duXZTtAXCfPn3ipZde\
MiyALNTQ0BDTpk2Lp556KqqrqzUEmpkkXP+8detWp38BAHKIABgA4ANUVFQs7NChw8hsrjEJLxYBmpvGxsaYMWNGPPnkk1FZWakh0EwlYZ9WUVHh+78AADlEAAwA8AGWLl266MADD8zqGnv16hUFBQXR2NhoYAB7\
WTqdjlmzZsWkSZNi06ZNGgLNWGFhYfTs2TMR+13TAgDIHQJgAIAPMHPmzEWnnnpqdm/qCgqiZ8+esWzZMgMD2EveDn4nT54cGzdu1BAg9tlnn8jPz0/CfnexaQEA5I48LQAAeH+//OUvV6bT6bpsr7NPnz6GBbAX\
ZDKZePHFF+O73/1u3H///cJf4J+ScP1zOp2u++Uvf7nStAAAcocTwAAAH6C6ujpdXV29uE2bNodkc539+vWL6dOnGxjAHpLJZGL27NkxceLEWLNmjYYAO92fJWCvu7i6ujptWgAAuUMADADwIWzYsGFetgfA/fv3\
NyiAPeTVV1+NSZMmxapVqzQD2KlUKpWI/dmGDRvmmhYAQG4RAAMAfAiLFy9+o2/fvlldY1lZWXTu3DnWr19vYAC7yYIFC2L8+PGxZMkSzQDeV5cuXaK0tDQJ+9z5pgUAkFsEwAAAH8JTTz31+ujRo7O+zv33318A\
DLAbLFy4MMaPHx+LFy/WDOBD78uSYMqUKa+bFgBAbsnTAgCAD/aLX/xiTWNjY1W215mUF40ASbFs2bK4++674z/+4z+Ev8BHkoTv/zY0NFTee++9q00LACC3OAEMAPAhNDQ0ZDZv3jy/Q4cOI7O5TgEwwK6xYsWK\
ePTRR2P+fDejArm7L9uyZYs/5AAAcpAAGADgQ1q3bl3WB8AdO3aMNm3axObNmw0M4GNYtWpVjB8/PubOnRuZTEZDgI+lbdu20aFDh0Tsb00LACD3CIABAD6kefPmzTvooIOyvs4DDzwwXnrpJQMD+AjWrVsX48eP\
j9mzZwt+gV2yH0uCuXPnzjMtAIDcIwAGAPiQ/vznP88/77zzsr7OAw44QAAM8CFVVFTEuHHjBL/ALt+PJcHDDz/sBDAAQA4SAAMAfEgTJ06srK2tXdGqVat9srnOgw8+2LAAPkBVVVVMnDgxnn/++WhqatIQYJdK\
wq0xNTU1yydNmlRlWgAAuUcADADwEWzYsOHvvXr1yuoAuG3bttG1a9dYu3atgQG8y+bNm+Pxxx+PF154IRobGzUE2OW6desWbdu2TcS+1rQAAHKTABgA4CNYuHDha7169Toj2+scMGCAABjgHbZs2RJTpkyJ5557\
LrZv364hwG6TlO//Lly48O+mBQCQmwTAAAAfwcSJE/9+wgknZH2dBx54YEyfPt3AgGavpqYmpkyZEs8880zU19drCLDbDRgwIBF1jh8//u+mBQCQmwTAAAAfwb333rv6Bz/4wfqioqLO2VznAQccEHl5eZFOpw0N\
aJZqa2tj8uTJ8eyzz0ZdXZ2GAHtEXl5e9O/fP+vrrK+vX3ffffeVmxgAQG4SAAMAfESVlZVzu3btmtXHgFu1ahX77LNPLFu2zMCAZqWuri6efvrpmDZtWmzbtk1DgD1qn332iVatWmV9nZs2bZpjWgAAuUsADADw\
ES1dunR2tgfAERGDBg0SAAPNRkNDQ0ybNi2eeuqpqK6u1hBgr+2/kuCtt976m2kBAOQuATAAwEc0ffr0v48cOTLr6xw4cGBMmDDBwICc1tDQEM8991w8+eSTUVlZqSHAXt9/JcG0adP+bloAALlLAAwA8BH9x3/8\
x9JbbrmlOj8/v3U219mrV68oKyuLLVu2GBqQc9LpdMyaNSsmTZoUmzZt0hBgrysrK4tevXplfZ2NjY1b7rnnnmUmBgCQuwTAAAAfUW1tbXrDhg1/7dKly3HZXGcqlYqBAwfGrFmzDA3IGW8Hv5MnT46NGzdqCJA1\
Bg4cGKlUKuvr3Lhx4yu1tbVpEwMAyF0CYACAj+Gtt956JdsD4IgQAAM5I51Ox8svvxxTpkyJ8vJyDQGyct+VBIsWLXrFtAAAcpsAGADgYxg/fvwrRxxxRNbXedBBB0VBQUE0NjYaGpBImUwmZs+eHRMnTow1a9Zo\
CJCVCgoK4qCDDkpErY888ogAGAAgx+VpAQDAR/fjH/94ZX19/fpsr7OoqCj69etnYEAivfrqq3HHHXfEz3/+c+EvkNX69esXRUVFWV9nXV1d+b333rvaxAAAcpsTwAAAH9OGDRte6dGjx6ezvc5BgwbFggULDAxI\
jCVLlsSECRNi/vz5mgEkwuDBgxNR5/r1653+BQBoBgTAAAAf07x5815OQgA8bNiwePjhhyOTyRgakNXefPPNmDBhQixevFgzgMRIpVIxdOjQRNQ6d+7cl0wMACD3CYABAD6m++677+XRo0dnIiKVzXW2bds2evfu\
HcuWLTM0ICstW7YsHnvsMSd+gUTq06dPtG3bNgmlpu+9996/mhgAQO4TAAMAfEwTJ06s3Lp165LS0tK+2V7rkCFDBMBA1lmxYkU8+uijgl8g0YYMGZKIOqurqxc+/fTTm00MACD3CYABAD6B8vLyl/fff/+sD4AH\
Dx4c48aNMzAgK6xcuTImTJgQc+fOdT09kHhJ+f7vmjVrfP8XAKCZEAADAHwCM2fOfG7//ff/fLbX2a1bt+jWrVuUl5cbGrDXrFu3LsaPHx+zZ88W/AI5oWfPntGlS5dE1DpjxoznTAwAoHkQAAMAfAK33Xbba5dc\
ckl1fn5+62yvdciQIQJgYK9Yv359PPbYY4JfIOck5frnxsbGzbfddts8EwMAaB4EwAAAn0BlZWXThg0b/tqlS5fjsr3WQw89NCZNmmRowJ78MzKeeOKJeP7556OpqUlDgJxz6KGHJqLOioqKV6qrq9MmBgDQPAiA\
AQA+oXnz5s1MQgDcu3dv10ADe0RVVVVMnDgxXnjhhWhsbNQQICd17949evbsmZT9quufAQCakTwtAAD4ZP77v/97VkQk4kTFpz71KQMDdpstW7bEQw89FLfffns899xzwl8gpw0fPjwRdWYymfTdd9/9gokBADQf\
TgADAHxCkyZNqtqyZcuCsrKyg7K91uHDh8fjjz9uaMAuVVNTE1OmTIlnnnkm6uvrNQTIealUKg477LBE1Lply5bXp0+fvsXUAACaDwEwAMAusHz58lkDBw7M+gC4S5cu0atXr1i5cqWhAZ9YbW1tTJ48OZ599tmo\
q6vTEKDZ6N27d3Ts2DEx+1QTAwBoXgTAAAC7wLPPPvvCwIEDr0hCrcOGDRMAA59IXV1dPP300zFt2rTYtm2bhgDNzrBhwxJT61/+8pcXTQwAoHnxDWAAgF3g1ltvnV9fX782CbUefvjhkUqlDA34yBoaGmLq1Klx\
6623xuOPPy78BZqlJF3/XFdXt/rWW29dYGoAAM2LE8AAALtAQ0NDZs2aNc/16dPns9lea7t27aJPnz6xZMkSgwM+7J9xMW3atHjqqaeiurpaQ4Bmbb/99ou2bdsmotbVq1fPNDEAgOZHAAwAsIs8++yz05IQAEdE\
HHHEEQJg4AOl0+mYNWtWTJo0KTZt2qQhABFx5JFHJqbW6dOnTzMxAIDmxxXQAAC7yC233PJaQ0NDZRJqHT58eLRo0cLQgJ1Kp9Px3HPPxW233Rb333+/8Bdgh6KiovjUpz6ViFobGho23HLLLXNNDQCg+XECGABg\
F6murk6Xl5c/t88++5yR7bW2bNkyDj300Hj55ZcNDvindDodL7/8ckyZMiXKy8s1BOBdhgwZEkVFRYmodc2aNc/V1tamTQ0AoPkRAAMA7EIvvvjiM0kIgCMiRo4cKQAGIiIik8nE7NmzY+LEibFmzRoNAXif/VNS\
zJo161kTAwBongTAAAC70O233/7KOeecszU/P78022sdMGBAtG/f3tWu0My9+uqrMWnSpFi1apVmALyPjh07xgEHHJCIWhsbG6u/8Y1v/NXUAACaJwEwAMAutHLlyob169fP6tat2+hsrzWVSsXhhx8ekyZNMjho\
hubMmROTJ0+OJUuWaAbAh3D44YdHKpVKRK3r16+fVVFR0WhqAADNU54WAADsWq+++mpirts77LDDDAyamTfffDP+/d//PX7yk58IfwE+pFQqFSNGjEhMva+88sozpgYA0Hw5AQwAsIvddNNNz5166qnV+fn5rbO9\
1m7dukX//v1j4cKFBgc5btmyZfHYY4/F/PnzNQPgIzrggAOic+fOiai1sbFxy4033jjL1AAAmi8BMADALrZy5cqG8vLyGT179vx0Euo9+uijBcCQw5YvXx7jxo0T/AJ8wv1SUpSXlz9TXl7eYGoAAM2XABgAYDeY\
MWPGUxdccEEiAuAhQ4ZE69ato7q62uAgh6xcuTImTJgQc+fOjUwmoyEAH1ObNm3i0EMPTUy9zz777FOmBgDQvPkGMADAbvDVr371lYaGhk1JqLWgoCCOOOIIQ4McsW7duvj5z38ed955Z8yZM0f4C/AJjRw5MvLz\
8xNRa0NDw8abbrrpVVMDAGjenAAGANgNKisrm1atWjW9T58+5ySh3qOPPjqefPJJQREk2Pr16+Oxxx6L2bNn+3cZYBdJpVIxatSoxNS7cuXKadXV1WmTAwBo3pwABgDYTaZNm5aY6/c6duwYAwYMMDRIoA0bNsSv\
f/3r+Nd//dd49dVXhb8Au9CAAQOiY8eOian36aefftLUAAAQAAMA7CZf+9rX5tTX11ckpd6jjjrK0CBBqqqq4v77749vf/vb8eKLL0ZTU5OmAOxiRx55ZGJqra+vX/eNb3zjdVMDAMAV0AAAu0ltbW16xYoVT++/\
//6fT0K9hx56aLRt2zaqqqoMD7LYli1bYsqUKfHcc8/F9u3bNQRgN2nbtm0MGTIkMfUuX778qdraWtc/AwDgBDAAwO70xz/+cUJSas3Pz4/jjjvO0CBL1dTUxKOPPhq33XZb/OUvfxH+Auxmxx57bOTn5yel3Myv\
f/3rCaYGAECEABgAYLe66667llZXV89PSr1HH310tGjRwuAgi7wd/H7jG9+IqVOnRn19vaYA7GYtWrSIo48+OjH1btmy5Y177rlnhckBABDhCmgAgN3u9ddfn3T44YcPSEKtxcXFcdhhh8XMmTMNDvayurq6ePrp\
p2PatGmxbds2DQHYgw477LAoKSlJTL3z5s17wtQAAHibE8AAALvZ9773vanpdLohKfWecMIJkUqlDA72koaGhpg6dWrceuut8fjjjwt/AfawVCoVJ5xwQmLqTafT27/73e8+ZXIAALzNCWAAgN1s+vTpWyoqKmZ2\
6dIlER/Y7d69e/Tv3z/efPNNw4M9qKGhIaZNmxZPPfVUVFdXawjAXnLAAQdE9+7dE1NvRUXFczNmzPAXBwAA/+QEMADAHjBr1qxEXcuXpFMvkHTpdDqee+65uP322+PRRx8V/gLsZccff3yi6p0xY8YkUwMA4J2c\
AAYA2AO++tWvvnT66adXFRYWtk1CvQMHDoyOHTvGhg0bDA92k3Q6HbNmzYrJkyfHxo0bNQQgC3Ts2DEGDhyYmHobGhoqb7755pdMDgCAd3ICGABgDygvL29YsWLF1MRsEvPy4sQTTzQ42A3S6XS8+OKL8Z3vfCfu\
v/9+4S9AFjnppJMiLy85r8tWrFgxpaKiotHkAAB4JwEwAMAe8qtf/erRiMgkpd6jjjoqysrKDA52kUwmE6+++mp873vfi1//+texdu1aTQHIImVlZXHUUUcl6q+W//7v//6zyQEA8G4CYACAPeQ///M/l1dWVv4t\
KfUWFhbGMcccY3CwC7wd/P785z+PNWvWaAhAFjruuOOioCA5X0urqqqa/dOf/nS1yQEA8G4CYACAPeill14al6R6jzvuuCgqKjI4+JjmzJkTd911V/z85z+P1au9owfIVkVFRYn7xbcXXnhhnMkBALAzBVoAALDn\
jB079pkFCxZUFhYWtktCvSUlJXHEEUfE9OnTDQ8+gjfffDPGjx8fb731lmYAJMCRRx4ZJSUliam3oaFh0zXXXPOsyQEAsDMCYACAPai8vLxh6dKlE/v3739xUmo+8cQT49lnn410Om2A8AEWLVoUjz32WCxevFgz\
ABIiLy8vTjzxxETVvGTJkifKy8sbTA8AgJ3ucbUAAGDP+u1vfzsxIjJJqbdjx44xdOhQg4P3sXz58rj77rvjRz/6kfAXIGGGDRsWHTp0SFLJmd/85jePmxwAAO9FAAwAsIf953/+5/JNmza9kqSaTz/99EilUoYH\
77Jy5cr4yU9+Et///vdj/vz5GgKQMHl5eXHGGWckquZNmza9fM8996wwPQAA3osroAEA9oKXXnpp/KmnnnpYUurt2rVrDBkyJGbPnm14EBHr1q2L8ePHx+zZsyOTyWgIQEINHTo0OnfunKiaX3jhhQkmBwDA+xEA\
AwDsBZdffvkzS5YsWVdUVNQlKTWfccYZ8be//U3YRbO2fv36eOyxxwS/ADkglUrF6aefnqia6+rq1lx22WXTTQ8AgPcjAAYA2AsqKyub5s+f/8ihhx56dVJq7tatm1PANFsbNmyIxx9/PF555ZVoamrSEIAc8KlP\
fSq6du2aqJrfeOONcdXV1WnTAwDg/fgGMADAXvL1r399XDqdrktSzb4FTHNTVVUV999/f3z729+OF198UfgLkCNSqVR8+tOfTlTN6XS69pvf/OZjpgcAwAdxAhgAYC+ZMWNG9Zo1a/7Ss2fPxLx97N69ewwcODDm\
zJljgOS0LVu2xIQJE+KFF16IxsZGDQHIMYceemh069YtUTWvXr36qRkzZlSbHgAAH8QJYACAvejXv/71HyMiUR8SPeuss5wCJmdt27YtHn300bjtttviueeeE/4C5KC8vLwYM2ZM0srO/OpXv/qT6QEA8KH2vFoA\
ALD3fP/733+rqqoqUR/V7dGjR3zqU58yPHJKfX19TJ06Nb71rW/F1KlTo76+XlMActSIESOiS5cuiap506ZNf73rrruWmh4AAB+GABgAYC975plnHkpazWeccUbk5dlKkjvmzZsXjz76aGzdulUzAHJYQUFBnH76\
6Ymre9q0aQ+aHgAAH5a3dgAAe9nYsWNn1tfXr01SzZ07d47DDjvM8ACARBk5cmR06NAhUTXX1dWtHjt27POmBwDAhyUABgDYyyorK5tee+21Pyat7jPPPDMKCgoMEABIhBYtWiTy9O/s2bP/UF1dnTZBAAA+LAEw\
AEAWuOqqqyY0NjZWJanm9u3bx9FHH214AEAiHHfccdGmTZtE1dzQ0LDxiiuumGh6AAB8FAJgAIAssGDBgrqFCxc+lrS6R48eHYWFhQYIAGS1li1bxsknn5y4uhcuXDhu6dKl200QAICPQgAMAJAlvv71r/8pnU7X\
Jqnmtm3bximnnGJ4AEBWO+2006K0tDRRNTc1NdV+7Wtfe8j0AAD4qATAAABZ4umnn968fPnyxF3xN3r06GjXrp0BAgBZqUOHDnH88ccnru5ly5ZNmD59+hYTBADgoxIAAwBkkbvvvvtPmUymKUk1FxYWxumnn254\
AEBWOvPMMxP3yYpMJtN41113/dH0AAD4OATAAABZ5Be/+MWatWvXTkta3UcccUT06tXLAAGArNK7d+847LDDEld3eXn5X+6///51JggAwMchAAYAyDIPP/zwn5JWcyqVijPPPNPwAICsMmbMmEilUomr+8EHH/yT\
6QEA8HEJgAEAsszXv/71NzZs2DAraXUPHDgwDj74YAMEALLCoEGDYsCAAYmru6KiYuatt966wAQBAPi4BMAAAFlo3Lhxv01i3WPGjIm8PFtMAGDvysvLizFjxiSy9j//+c+/NUEAAD7RflgLAACyz/XXXz+nqqrq\
r0mru1evXnHUUUcZIACwVx1zzDHRvXv3xNW9adOmV2666aa5JggAwCchAAYAyFJ/+tOf7k1i3WPGjInS0lIDBAD2ijZt2sRZZ52VyNofeOCBe00QAIBPSgAMAJClbrrpprlJPAVcXFwcZ555pgECAHvFWWedFS1b\
tkxc3Zs2bXrl5ptvnmeCAAB8UgJgAIAsNm7cuF8lse5Ro0ZF7969DRAA2KP69OkTI0eOTGTtjz322K9MEACAXUEADACQxcaOHTu7qqrqb0mrO5VKxfnnnx+pVMoQAYA9tv/4/Oc/n8j9R2Vl5d+uueaav5kiAAC7\
ggAYACDLTZ069bdJrLtv374xZMgQAwQA9ojDDjsssTeQTJ48+TcmCADAriIABgDIcpdeeumLVVVVryax9s9//vNRXFxsiADAblVaWhrnn39+Imuvqqr66+WXX/6SKQIAsKsIgAEAEuChhx76WRLrLisri9NPP90A\
AYDd6qyzzoqSkpIklp753e9+91MTBABgVxIAAwAkwA033DB3w4YNs5JY+3HHHRd9+vQxRABgt+jbt28cddRRiay9oqJi1te//vU3TBEAgF1JAAwAkBA///nPfxoR6aTVnUql4vOf/3zk5dl6AgC7Vn5+flx00UWR\
SqWSWH76F7/4xX+bIgAAu5q3cAAACXHHHXe8tW7duulJrL13795xzDHHGCIAsEudcMIJ0b1790TWXl5e/pc77rjjLVMEAGBXEwADACTI3XfffW8mk2lKYu1nnXVWtG3b1hABgF2iQ4cOcfrppyey9kwm03T33Xf/\
3BQBANgdBMAAAAlyzz33rCgvL386ibW3bNkyzj33XEMEAHaJc889N1q0aJHI2tesWTP1xz/+8UpTBABgdxAAAwAkzA9/+MOfZzKZhiTWPnz48Bg0aJAhAgCfyKGHHhpDhw5NZO3pdLrhBz/4wS9MEQCA3UUADACQ\
MPfee+/qRYsWPZDU+i+++OIoKSkxSADgY2ndunVcfPHFia1/4cKFf7jvvvvKTRIAgN1FAAwAkECXXXbZrxsaGjYlsfaysjJXQQMAH9u5554bpaWliay9oaFh4+WXX/47UwQAYHcSAAMAJNDs2bNrXn311V8ntf4j\
jjgiDj74YIMEAD6SwYMHx+GHH57Y+l955ZX7Zs+eXWOSAADsTgJgAICEOueccx6tqalZmtT6L7roomjZsqVBAgAfSsuWLeNzn/tcYuuvqalZMmbMmMdMEgCA3U0ADACQUJWVlU3Tpk37RVLrb9++fZx++ukGCQB8\
KGeccUa0b98+sfU/+eST91ZXV6dNEgCA3U0ADACQYOedd960qqqqV5Ja/wknnOAqaADgAx188MFx/PHHJ7b+TZs2vXzBBRc8a5IAAOwJAmAAgIT74x//eG9EZJJYeyqVigsuuMBV0ADAe2rZsmVccMEFkUqlkrqE\
zP333/8zkwQAYE8RAAMAJNzNN988b9WqVU8ktf6OHTsm+nt+AMDudcEFF0THjh0TW/+KFSse//rXv/6GSQIAsKcIgAEAcsCNN974k6ampq1JrX/kyJExdOhQgwQA/pdPfepTMWLEiMTW39TUVH3zzTf/t0kCALAn\
CYABAHLAxIkTK//+97//KslruPDCC6OsrMwwAYCIiGjTpk18/vOfT/QaZs+efd/EiRMrTRMAgD1JAAwAkCPOPvvsh2pqapYntf7S0tK46KKLDBIAiFQqFV/84hejtLQ0sWuoqal566yzznrYNAEA2NMEwAAAOaKi\
oqJx0qRJP07yGgYPHhwjR440TABo5o444og46KCDEr2GJ5544qeVlZVNpgkAwJ4mAAYAyCGXXHLJzIqKihlJXsMFF1wQ3bp1M0wAaKZ69uyZ+KufKyoqZnzhC1+YZZoAAOwNAmAAgBzzb//2b/ek0+ntSa2/RYsW\
ceWVV0ZhYaFhAkAzU1hYGF/60pcSvQ9Ip9Pb/+3f/u0e0wQAYG8RAAMA5Jh777139aJFix5M8hq6d+8eZ555pmECQDNzxhlnRPfu3RO9hsWLFz947733rjZNAAD2FgEwAEAO+uxnP/vL2traRL94PPHEE2Pw4MGG\
CQDNxKBBg+Kkk05K9Bpqa2tXn3vuub80TQAA9iYBMABADlq8eHH9uHHj/j3Ja0ilUnHJJZdE27ZtDRQAclybNm3ikksuiVQqleh1jBs37t8XL15cb6IAAOxNAmAAgBx1+eWXv1RRUTEjyWsoLS2NL3zhC4l/GQwA\
vLe3f+mrdevWiV5HRUXFM5dffvlLJgoAwN4mAAYAyGE33HDDXU1NTVuTvIaDDjrI94ABIId95jOfiUMOOSTRa2hqaqq+4YYbfmiaAABkAwEwAEAOGzdu3MbZs2cn/jt0p5xyiu8BA0AOOuSQQ+LTn/504tfx17/+\
9efjxo3baKIAAGQDATAAQI77zGc+81B1dfXCJK8hlUrFF7/4xejQoYOBAkCO6NixY3zpS19K/KceNm/ePO+00057xEQBAMgWAmAAgBxXXV2dfuCBB34UEekkr6O4uDguvfTSyMuzhQWApMvPz4/LLrssiouLk76U\
9P333/+ftbW1aVMFACBbeHsGANAMXH/99XMWLVr0YNLXsf/++8e5555roACQcOedd1707ds38etYuHDhH7/61a++bqIAAGQTATAAQDNxySWX/Lyurq486es4/vjjfQ8YABJs2LBhccwxxyR+HXV1dWsuvPDC+0wU\
AIBsIwAGAGgmXnvttdoHHnjguxGRSfI6UqlUfOlLX4oePXoYKgAkTO/evePSSy9N/Hd/IyLzwAMPfO/111+vNVUAALKNABgAoBm5+uqr/7Z06dJHk76OoqKiGDt2bJSWlhoqACRE69at46qrrorCwsLEr2X58uXj\
rr766r+ZKgAA2UgADADQzJx33nn/r66ubnXS19GhQ4e4/PLLIy/PlhYAsl1eXl5cfvnl0b59+8Svpb6+ft0ll1zyE1MFACBr999aAADQvLz++uu1Dz744Pcj4VdBR0QMGDAgzjrrLEMFgCw3ZsyYOPDAA3NiLY89\
9tgPXnnllW2mCgBAthIAAwA0Q1/5ylf+umbNmqm5sJaTTz45Dj30UEMFgCw1ZMiQOOmkk3JiLWvXrv3LpZde+oKpAgCQzQTAAADN1GWXXfYf9fX1FUlfRyqViksvvTS6d+9uqACQZXr06BFf/OIXI5VKJX4tDQ0N\
m6655pofmioAANlOAAwA0EzNmDGj+oEHHvhO5MBV0C1btozrr78+2rZta7AAkCXatWsX1113XbRs2TIXlpN56KGH/nXSpElVJgsAQLYTAAMANGNf+cpX/rpkyZI/58Ja2rZtG1dffXW0aNHCYAFgL2vRokVcffXV\
OfPLWUuXLn30iiuueNlkAQBIAgEwAEAzd+655/6ktrZ2eS6spXfv3jlzzSQAJNXbn2fYZ599cmI9tbW1y88555wfmywAAEkhAAYAaOYWLFhQ97Of/ezbmUymMRfWM2zYsDjllFMMFgD2kk9/+tMxdOjQnFhLJpNp\
/NnPfvbtBQsW1JksAABJIQAGACBuvfXWBfPnz78/V9Zz5plnxuDBgw0WAPaw4cOHx2c+85mcWc/8+fN/d+utty4wWQAAkkQADABARESMGTPmvpqamrdyYS2pVCouu+yy6Nmzp8ECwB7Su3fvuPjii3PmUwxbt25d\
dPrpp//aZAEASBoBMAAAERGxcuXKhh/+8Ie3pdPpnLjisGXLlvEv//Iv0aVLF8MFgN2sS5cucf3110dRUVFOrKepqanmu9/97jfKy8sbTBcAgKQRAAMA8E933XXX0ueff/6eXFlPaWlpXHvttVFWVma4ALCblJWV\
xXXXXRclJSU5s6aZM2fe/f/+3/9bZboAACSRABgAgP/l5JNPHldeXv50rqynU6dOMXbs2Jw5kQQA2aSoqCiuueaa6NixY86sqby8/MlTTz11gukCAJBUAmAAAP6PSy655K66urq1ubKefffdN6644orIy7P9BYBd\
JS8vL6688sro3bt3zqyprq6u/JJLLvmh6QIAkOi9uhYAAPBus2bNqn7ooYfujIh0rqxp4MCBcd555xkuAOwi559/fhxyyCG5tKT0gw8+eOesWbOqTRcAgCTLb3tQ9NzpjndbRG15oQ4BADRTEydOXDNmzJi8Tp06\
Dc2VNfXp0yfy8/PjzTffNGAA+ATOOuusOOmkk3JqTa+//vp9Z5555kTTBQAgCYq7N0Ze6c5/5gQwAADv6dRTT/31li1bXs+lNZ122mlx9NFHGy4AfEzHHntsnHrqqTm1pi1btrxx2mmn/cZ0AQDIBQJgAADeU0VF\
ReONN974jcbGxqpcWtcFF1wQRx55pAEDwEd05JFHxuc+97mcWlNjY2PVzTff/I2KiopGEwYAIBcIgAEAeF9//OMf1z/yyCPfiRz6HnAqlYqLLroohgwZYsAA8CENHTo0LrrookilUrm0rPQjjzzynfvvv3+dCQMA\
kCsEwAAAfKBLL730hQULFvwupzbCeXnxpS99Kfbff38DBoAPcNBBB8WXvvSlyMvLrVdJCxYs+N2ll176ggkDAJBLBMAAAHwoo0eP/mVVVdXcXFpTYWFhfOUrX4kePXoYMAC8h169esUVV1wRBQUFObWuqqqqOaNH\
j/6lCQMAkGsEwAAAfCgVFRWNV1111S0NDQ0bcmldJSUlcfPNN8c+++xjyADwLr17946bbropiouLc2pdDQ0NG6666qqv++4vAAC5SAAMAMCHNmHChE3333//tzKZTDqX1lVcXBzXXXdddO/e3ZABYIfu3bvHtdde\
G61atcqpdWUymfT999//rQkTJmwyZQAAcpEAGACAj2Ts2LGz58+f/9tcW1fr1q3juuuuiw4dOhgyAM1ehw4d4rrrrovWrVvn3Nrmz5//m7Fjx842ZQAAcpUAGACAj+y44477xaZNm17MtXW1a9cubrzxxmjXrp0h\
A9BstW3bNmf/Pty4ceOLxx13nO/+AgCQ0wTAAAB8ZNXV1emLL774W3V1datzbW0dO3aMG2+8Mdq0aWPQADQ7ZWVlceONN0bHjh1zbm21tbWrL7zwwturq6vTJg0AQC7Lb3tQ9NzZD9LbImrLC3UIAICdWrZsWf32\
7dtfOvbYY0/Ny8trkUtrKykpiaFDh8Zrr70WNTU1hg1As9ChQ4f42te+Fp06dcq5tTU1NW39zne+M/bBBx9cb9IAAOSC4u6NkVe6858JgAEA+NhefPHFzYcccsiyAQMGnBgRqZzaRBcXx5AhQ4TAADQLHTt2jJtu\
uik6dOiQi8tLjx8//ravfvWrc0waAIBc8X4BsCugAQD4RC688MIZb7zxxm9ycW3t27ePm266KSdPQgHA2zp16pTL4W+88cYbv77wwgufM2kAAJoLATAAAJ/YqFGjfrFhw4aZubi2t0Pgzp07GzQAOadz585x0003\
Rfv27XNyfRs2bJg5atSo+0waAIDmRAAMAMAnVltbm77sssu+V1dXtzoX19euXbu44YYbomPHjoYNQM7o0KFDXH/99dGuXbtc3Z+s/sIXvvDd2tratGkDANCc+AYwAAC7xJIlS+oj4pVRo0admpeX1yLX1ldcXBxD\
hw6NuXPnxrZt2wwcgETr0qVL3HjjjTl77XNTU1P1nXfeec0f/vCHdaYNAEAuer9vAAuAAQDYZWbNmlXVo0ePuYceeujoVCqVn2vra9WqVYwYMSIWLVoUlZWVBg5AIu23335x0003RVlZWU6uL51ON/z617++4fbb\
b3/TtAEAyFUCYAAA9phJkyatPeqoozbsu+++R+fi+goLC2P48OGxbNmy2LBhg4EDkCgDBgyIa6+9Nlq1apWza5w2bdq/XXLJJc+ZNgAAuez9AmDfAAYAYJc77bTTHn/rrbcezNX1FRUVxTXXXBNDhgwxbAASY8iQ\
IXHNNddEUVFRzq5xwYIFvzv99NOfMG0AAJozATAAALvFEUcccc+GDRtm5ur6CgoK4sorr4wjjjjCsAFIwt/LceWVV0ZBQUHOrrG8vPypESNG/LdpAwDQ3AmAAQDYLaqrq9MXXXTRd2pra1fk7GY6Ly8uvvjiOPLI\
Iw0cgKw1atSouPjiiyMvL3dfA23dunXxZz/72e83NDRkTBwAgObON4ABANhtli9fvr2mpuaFY4899uT8/PyWubjGVCoVgwYNikwmE4sWLTJ0ALLK6aefHueee26kUqmcXWN9fX3FDTfccM3UqVOrTBwAgObi/b4B\
LAAGAGC3evnll7cUFBS8cMQRR4zOy8trkYtrTKVSccABB0SnTp1i7ty5kck4fATA3lVYWBhXXHFFHHPMMTm9zsbGxuo777zzKz/72c9WmzoAAM2JABgAgL1qxowZlb169Xp98ODBJ6dSqfxcXWfPnj2jb9++8fe/\
/z0aGxsNHoC9olWrVnH11VfHwIEDc3qd6XS64be//e2Nt9122wJTBwCguREAAwCw1z3xxBPlw4cPX9OvX79jIyJn76Hs2LFjDBw4MObMmRN1dXUGD8Ae1a5du7jxxhujT58+ub7U9JQpU779xS9+8XlTBwCgOXq/\
ADhPewAA2FPGjBkz9Y033vh1rq+zZ8+eceONN0bHjh0NHYA9pkuXLnHTTTdF9+7dc36tc+fO/eU555zzF1MHAID/SwAMAMAe9alPfernS5cufTjX19mlS5e49dZb48ADDzR0AHa7gQMHxje/+c3o1KlTzq/1rbfe\
emjEiBG/MnUAANg5ATAAAHvcsccee8/GjRtfyPV1FhcXx7XXXhsjRowwdAB2m8MPPzyuuuqqaNmyZc6vdePGjc8fffTR95g6AAC8NwEwAAB7XEVFReNxxx339crKyr/l+loLCgrisssui/PPPz9SqZThA7DLpFKp\
OP/88+PSSy+NgoKCnF/vpk2bXj7ssMNuqaysbDJ9AAB4bwJgAAD2isWLF9efddZZN1dXV7/ZHNZ7/PHHx5e//OUoKioyfAA+sRYtWsSXv/zlOP7445vFequrq98cM2bMN8rLyxtMHwAA3l9+24Oi585+kN4WUVte\
qEMAAOw2a9asaVi1atWs0aNHH1dQUNA619fbrVu3OOCAA2LevHlRX1/vAQDgYykrK4trrrkmDjrooGax3rq6uvKxY8de89RTT202fQAA+Ifi7o2RV7rznwmAAQDYq+bNm1ezevXqZ04++eTjCwoKSnN9ve3atYuR\
I0fG8uXLY+PGjR4AAD6S/v37x0033RRdu3ZtFuutr69fd9111335T3/6U4XpAwDA/xAAAwCQ1ebMmbMtlUq9fOSRR56Ul5eX83ckt2jRIkaMGBG1tbWxdOlSDwAAH8rxxx8fX/rSl5rN5wQaGxu33HXXXdf99Kc/\
XWn6AADwvwmAAQDIejNnzqzs2bPn64MHDz4plUrl5/p6U6lUHHLIIdGqVatYsGBBZDIZDwEAO5WXlxef/exn4/TTT49UKtUs1pxOp7f//ve//+o3vvGN1z0BAADwfwmAAQBIhEmTJpXvs88+8wYOHHhCKpUqaA5r\
3m+//WLAgAExd+5c3wUG4P8oKyuL6667LoYNG9Zs1pxOp7f/8Y9/vOmqq676qycAAAB2TgAMAEBiTJw4cc3BBx+85MADDzwulUrlNYc1t2/fPoYOHRqLFi2KLVu2eAgAiIiIffbZJ66//vro2bNns1lzJpNpnDBh\
wm1f/OIXn/cEAADAexMAAwCQKI8++ujy/fff/42DDjrohOZwHXRERHFxcRx11FHR2NgYb731locAoJkbPXp0XHHFFVFSUtJs1pxOpxsefvjhr15yySWzPAEAAPD+BMAAACTO+PHjVw0cOHDpAQcccGxzOQmcSqVi\
wIAB0aVLl3jjjTeiqanJgwDQzBQVFcWll14aJ554YrP53m/EP07+Pv7447dffPHFMz0FAADwwQTAAAAk0iOPPLLs0EMPXbb//vs3mxA4IqJHjx4xZMiQePPNN2Pr1q0eBIBmonv37vEv//IvccABBzSrdWcymaYn\
nnji9s997nPPeAoAAODDEQADAJBYDz/88NJjjjlmY+/evY+KiGZzFKq0tDSGDx8eq1evjvXr13sQAHLcwIED45prrol27do1t6VnZsyY8YOzzjprqqcAAAA+PAEwAACJdv/99795zDHHVO6zzz5HRDMKgVu0aBGH\
HXZYtGzZMhYuXBjpdNrDAJBjCgoK4pxzzonzzz8/WrRo0dyWn37uuefuOuWUUyZ4EgAA4KMRAAMAkHi///3v5w8bNmxF3759j2lO10GnUqno27dvDB06NBYvXhxbtmzxMADkiJ49e8YNN9wQgwcPblbf+434x7XP\
U6ZM+fbpp58+2ZMAAAAfnQAYAICc8OCDDy4ZNmzYin79+jWrEDgionXr1nHEEUdEfX19LF261MMAkGCpVCpOOOGEuOKKK6JNmzbNbv07wt9vnXPOOX/xNAAAwMcjAAYAIGc89NBDS4YNG7a8X79+xza3EDg/Pz8O\
Pvjg6NWrV8yfPz8aGho8EAAJU1JSEpdffnmccMIJkZ+f3+zWn8lkGp944olvffazn53maQAAgI9PAAwAQE556KGHlo4cOXJdnz59RqWa252ZEdG1a9cYNmxYLFu2LCorKz0QAAnRt2/fuO6662K//fZrluvPZDLp\
p59++rvnnHPO054GAAD4ZATAAADknD/96U+LDj300KX7779/s7sOOiKiuLg4jjzyyCgpKYk333wz0um0hwIgSxUUFMRnP/vZuPDCC6OkpKRZ9iCdTjc88sgjt5x//vnTPREAAPDJCYABAMhJDz/88NId3wQelUql\
mt09mqlUKvr06RMHH3xwLFy4MLZt2+ahAMgynTt3jrFjx8bQoUOjGV5aERH/CH+feOKJ2y+88MLnPBEAALBrCIABAMhZDz300JIePXq8NmjQoGPz8vJaNMcetG3bNkaNGhVNTU2xZMkSDwVAFkilUjF69Oi48sor\
o0OHDs22D01NTdt++9vf/stll132oqcCAAB2HQEwAAA5bdKkSeXdu3efM3jw4GYbAufn58eAAQOiV69esWDBgti+fbsHA2Avad26dVx66aVx/PHHR35+frPtQ2NjY/WvfvWrf7nuuute81QAAMCuJQAGACDnTZ48\
eW1jY+OMI4444uiCgoKS5tqHrl27xqhRo2Lbtm2xcuVKDwbAHpRKpWLUqFExduzY6NWrV7PuRX19/fo77rjjK9/61rcWejIAAGDXEwADANAsPP/881UbNmx45rjjjjuqsLCwrLn2obCwMAYNGhT77bdfLF68OGpr\
az0cALtZ+/bt44orrogTTzwxCgub9/uU2tralTfffPPVP/nJT1Z7MgAAYPcQAAMA0Gz87W9/27p27doZJ5xwwsjCwsK2zbkXnTp1ipEjR0Z1dbXTwAC70ciRI+Pqq6+OHj16NPte1NTULL/hhhuu/e1vf7vOkwEA\
ALuPABgAgGbltdde2zpv3rynTznllKFFRUWdmnMvCgsL49BDD4399tsvFi1a5DQwwC709qnfk08+udmf+o2I2Lx587yLL774unHjxm30dAAAwO71fgFwat9zYsTOftC4LmLjq610DwCAxOrVq1fhs88++69du3Y9\
QTciGhoaYurUqTF58uRobGzUEICPqaCgIE499dQYPXq04HeH8vLyp4499tjvrly5skE3AABg9+swrDYKuuz8ZwJgAAByWuvWrfNeeumlm/fdd9+zdeMfVq9eHffff38sWbJEMwA+ov322y8uuugi1z2/w8KFC38/\
fPjwnzY0NGR0AwAA9gwBMAAAzd7zzz9/8aGHHnp1RKR0IyKTycTMmTPjz3/+c9TV1WkIwAcoKSmJ8847L0aMGBGplL9Kdki//PLL9xx77LEPagUAAOxZ7xcA+wYwAADNwn333Tfn+OOP39yrV6/DQwgcqVQqevfu\
HcOHD49169ZFRUWFhwTgPRxyyCExduzY6N+/v/B3h0wm0/jMM8/828knnzxONwAAYM97v28AC4ABAGg2fve7370xePDgJf369Ts6lUrl60hEcXFxjBgxInr06BFLly6N2tpaTQHYoUOHDvGFL3whzjzzzCguLtaQ\
HZqammoeeOCBWz73uc9N1w0AANg7BMAAALDDww8/vKygoOC54cOHH1FQUFCqI//QrVu3OO6446K0tDQWL14cTU1NmgI0Wy1btoxzzjknLr300ujevbuGvENtbe2K22677arbbrvtDd0AAIC9RwAMAADv8Oyzz25a\
vHjx0yeddNKQoqKiTjryD3l5edGnT58YOXJkbN26NVatWqUpQLNz+OGHx1e+8pUYMGBA5OXlacg7VFVV/e3CCy+8/oEHHvDdAAAA2MsEwAAA8C7z58+vefbZZ58+44wz+hcXF/fSkf/RsmXLGDJkSOyzzz6xdOnS\
qKmp0RQg53Xs2DG++MUvximnnBItW7bUkHdZt27dMyeffPI3Xn755W26AQAAe9/7BcCpfc+JETv7QeO6iI2vttI9AAByWmFhYer555//0sEHH3y5bvxfTU1N8fzzz8f48eOjurpaQ4Cc07p16zjzzDPjyCOPdOJ3\
5zJ///vff3rMMcfc39DQkNEOAADIDh2G1UZBl53/TAAMAAARMWnSpM8cc8wxt6RSKdfg7ERNTU1MmTIlpk2bFg0NDRoCJF5hYWGccsopcdJJJ0VRUZGG7EQ6na6fOnXqd88555y/6AYAAGSX9wuAXQENAAAR8Yc/\
/GHhfvvt98aAAQOOysvLkwS8S2FhYQwYMCCGDh0amzZtinXr1mkKkFiDBw+Oq666KoYOHRoFBQUashONjY1Vv//972/5whe+MEs3AAAg+/gGMAAAfAgTJkxYXV1dPf3II4/8VGFhYTsd+b9KS0vjsMMOi/79+8ea\
NWti8+bNmgIkRu/evePyyy+PU045JUpLSzXkPWzdunXxLbfccs33vve9hboBAADZyTeAAQDgI+jTp0+LJ5988us9evQ4TTfe3/z58+ORRx6JlStXagaQtXr16hXnnHNODBgwQDM+wKpVq5444YQTfrBy5Ur3/QMA\
QBbzDWAAAPgYnnnmmfOHDx9+fSqVytON95bJZGL27Nkxbty4qKio0BAga3Tu3DnOOuusGDp0aKRSKQ15/z/Lm2bNmvXDk08++THdAACA7OcbwAAA8DH85je/eX3//fd//cADDzzSd4HfWyqViu7du8cxxxwT7dq1\
i2XLlkV9fb3GAHtN27Zt49xzz42LL744evToIfz9AI2NjdUPPvjgLZ/97Gf/ohsAAJAMvgEMAAAf0/jx41dFxPOHHXbYiMLCwjIdeW95eXnRu3fvOOqoo6KgoCBWrlwZjY2NGgPsMcXFxXHKKafEl770pejbt2/k\
5bnA4YPU1tau+MEPfnD9LbfcMk83AAAgQf/94xvAAADwyQwePLjVo48++s1u3bqdpBsfTn19fTzzzDMxderU2LZtm4YAu01ZWVmceuqpceSRR0ZRkQsbPqyVK1c+/ulPf/pHixcvdm0DAAAkjG8AAwDALvLkk0+e\
deSRR96USqVcl/MhCYKB3eXtE7/HHnus4PcjyGQyDbNmzfoP3/sFAIDk8g1gAADYRX7/+98v6NGjx2uHHHLIyPz8fL8x+SEUFBREv3794qijjoq8vLxYtWqVq6GBT6Rly5ZxwgknxBVXXBEHHXRQFBQUaMqH1NDQ\
sOG3v/3t1z7/+c8/oxsAAJBcroAGAIBd7Lzzzut4991339m2bdvBuvHR1NTUxLPPPhvTpk2LLVu2aAjwoZWVlcXxxx8fxxxzTBQXF2vIR1RVVfW3a6+99vZHHnlkg24AAECyuQIaAAB2g06dOhVMmzZtbN++fT8X\
ESkd+WgaGhri+eefjyeffDI2bJBFAO/7522cdNJJccQRR0RhodvKPobMokWL/nTsscf+pLKyskk7AAAg+QTAAACwG/3hD38Ydfrpp99WUFDQRjc+unQ6Ha+++mpMnTo1Vq5cqSHAP/Xq1StOOeWUGDp0aOTl5WnI\
x9DY2Fg1YcKEOy666KKZugEAALlDAAwAALvZaaed1vbee+/9docOHUbqxse3fPnymDZtWrz88suRTqc1BJqhvLy8OOyww+L444+P3r17a8gnsHHjxue//OUvf3fSpElVugEAALlFAAwAAHtAYWFh6qmnnjpv+PDh\
16RSKXeUfgIbNmyIGTNmxHPPPRc1NTUaAs1AcXFxjBo1Ko4++ujo2LGjhnwCmUym4ZVXXvl/J5100kMNDQ0ZHQEAgNzzfgFwftuDoufOfpDeFlFb7p0VAAB8WOl0On7zm9+8Xlpa+uLgwYM/VVhYWKYrH09xcXEM\
GDAgjj322GjTpk2sXbs2amtrNQZyUIcOHeKMM86ISy+9NAYOHBjFxcWa8gnU1tau+slPfnLjxRdf/IybFAAAIHcVd2+MvNKd/8wJYAAA2A1OPPHENvfdd9+tnTp1Olo3PrnGxsb429/+Fs8++2wsWrRIQyAH9OvX\
L44++ugYNmxYFBQUaMguUFFR8cwXv/jFf5s+ffoW3QAAgNzmCmgAANhLHn744RNGjx799YKCgta6sWusX78+Zs6cGc8//3xUV1drCCRIaWlpHHnkkXHUUUdF586dNWQXaWxs3DJ16tS7PvvZz/5FNwAAoHkQAAMA\
wF50ySWXdP3+97//rXbt2g3VjV2nsbExXnvttXjuuedi/vz5GgJZbMCAATFq1KgYPHiw0767WFVV1atf//rXv/e73/1urW4AAEDzIQAGAIC9rF27dvlTp0699OCDD740lUrl68iutXz58nj++efj5ZdfjpqaGg2B\
LFBSUhLDhw+PI444Inr37q0hu1gmk2mcN2/efSeeeOJvq6urfewXAACaGQEwAABkia9//ev73Xjjjf9aWlraXzd2vXQ6HW+++WY899xz8dprr0VjY6OmwB5UUFAQgwcPjlGjRsUBBxwQeXl5mrIbVFdXL/zP//zP\
f/3BD36wRDcAAKB5EgADAEAWOfjgg1v9+c9/vrZ3795jIiKlI7tHZWVlvPjii/HCCy/EunXrNAR2o65du8bIkSPj8MMPj7Zt22rI7pNZunTpn88888z/t3jx4nrtAACA5ksADAAAWejuu+8eePHFF9/WqlUrd6Pu\
ZuXl5fHqq6/GSy+9FOvXr9cQ2AU6d+4cI0aMiGHDhkW3bt00ZDerqalZ9tvf/vbOm266aa5uAAAAAmAAAMhS/fr1K3r44Ycv79+//4WpVMpdqXvA8uXL46WXXoqXX345qqurNQQ+grKyshg+fHiMGDHCd333kEwm\
k164cOEfzj777F8sXbp0u44AAAARAmAAAMh6P/3pT4d97nOf+2bLli176Mae0dDQEHPnzo2//vWvMXfu3Ni+Xa4CO9OyZcsYNGhQDBs2LA455JAoKCjQlD2ktrZ21R//+Mc7rr322r/rBgAA8E4CYAAASIA+ffq0\
ePTRR69wGnjPS6fTsXTp0nj11VedDIaIaNu2bQwbNiyGDRsWffr0ibw8fyTtSZlMpuG11177+ZlnnvmnioqKRh0BAADeTQAMAAAJ8uMf//jQCy644JutWrXaRzf2vLdPBs+ePTvmzp0bdXV1mkKzUFZWFoMHD45h\
w4ZF//79Iz8/X1P2gpqammX333//nTfccINv/QIAAO9JAAwAAAnTrl27/HHjxp37qU996qq8vDwb870kk8nEihUrYu7cuTFnzpxYsWJFZDIZjSEnpFKp6Nu3bwwbNiwGDRoUHTt21JS9qKmpqfbVV1/92ZgxY/5c\
WVnZpCMAAMD7EQADAEBCffnLX+5x++23f7V9+/aH68bet2XLlnjjjTdizpw5MW/evKivr9cUEqVly5Zx8MEHx6BBg+KQQw6J0tJSTckCGzdufPG73/3uv//iF79YoxsAAMCHIQAGAIAEKywsTE2cOPGMkSNHXlNQ\
UNBaR7JDXV1dvPnmm/HGG2/EG2+8EevXr9cUslKXLl3ioIMOioMOOigOOOCAKCoq0pQs0djYuGXmzJk/PvPMMyc2NDS4XgAAAPjQBMAAAJADjjzyyNY/+9nPrujbt++5EZGnI9mluro6Fi5cGPPnz4958+ZFZWWl\
prBXtGvXLg455JAYMGBA9O/fP1q39nsjWSj91ltv/fmqq676xaxZs6q1AwAA+KgEwAAAkEN++ctfjhgzZsyNrVq16q0b2SmdTsfKlStj0aJFsXDhwli8eHFs27ZNY9gtSkpKol+/ftG/f//Yf//9o1evXpGX53dE\
slVNTc3yRx999EdXXnnlK7oBAAB8XAJgAADIMd26dSt8+OGHPzd48ODL8vPzbdyzXCaTiTVr1sTChQtj0aJFsWjRotiyZYvG8LGUlZVF//79/xn6du/ePVKplMZkuaampprXXnvtV2PGjHmgoqKiUUcAAIBPQgAM\
AAA56rjjjiv7r//6r8tdC508mzdvjuXLl8eKFSti+fLlsXjx4qipqdEY/pfi4uLo169f9O7dO/bZZ5/Yd999o6ysTGMSJJPJpJcsWfLn66677pfTp0/3mx8AAMAuIQAGAIAc99Of/nTIueeee3NpaWlf3UimxsbG\
WLlyZSxdujSWLVsWy5cvj3Xr1kUmk9GcZiKVSkWXLl1in332iT59+kSfPn2iV69eUVBQoDkJtXXr1sUPPvjgj6699tq/6wYAALArCYABAKAZaNeuXf64cePOGTp06BUFBQWtdST56uvrY+XKlf88KbxixYpYu3Zt\
pNNpzUm4vLy86Nq1a+yzzz7//KdXr17RsmVLzckBjY2NW/7617/+4pxzznm0srKySUcAAIBdTQAMAADNyIknntjmnnvuuXzfffcdk0qlHB3MMdu3b481a9bEmjVrYu3atbF27dooLy+PDRs2CIazUF5eXnTs2DG6\
desWXbt2jW7dukW3bt2iR48eUVhYqEE5JpPJNC5ZsuRR1z0DAAC7mwAYAACaoa9+9av7Xnfdddd16NDhCN3IfY2Njf8MhNetWxfr1q2LioqKWLduXWzbtk2DdrPS0tLo3LnzP//p0qVLdO3aNbp27eoK52Ziw4YN\
M//rv/7rxz/60Y+W6wYAALC7CYABAKAZ++UvfznirLPOuq64uNj3gZupmpqaWL9+/T//qaioiMrKyqisrIxNmzZFY2OjJn2AgoKCaN++fbRr1y7at28fHTt2jC5dukSnTp2ic+fOUVxcrEnN1NatW98aP378PVdc\
ccXLugEAAOwpAmAAAGjm2rVrl//ggw+eOWLEiCsLCwvb6gjvtHnz5n+GwZs2bYrKysqorq6OLVu2xJYtW6K6ujqqq6sjk8nk3NpTqVS0bt06WrduHWVlZdGmTZsoLS39X2Fvu3btok2bNh4U/peGhobKl1566efn\
nHPO+OrqavevAwAAe5QAGAAAiIiIoUOHFt97770XHHjggRfk5+c7ssiHlk6n/xkEV1dXR01Nzfv+k8lkora2NtLpdNTX10dTU1PU1dXt0u8U5+XlRcuWLSM/Pz+KiooiLy8vWrVqFalUKoqLi3f6T0lJSbRq1eqf\
gW9paWnk5eUZMB9aU1NTzYIFC/745S9/+Y+zZ8+u0REAAGBvEAADAAD/y2mnndb2rrvuurRPnz5n5+XlFeoIe9LbgfDbtm/f/r7XUBcUFESLFi3++b/fDnxhT8pkMg1LliwZd8stt/xq0qRJVToCAADsTQJgAABg\
p0477bS2d95554X777//5wTBAP9XJpNpWLhw4QO33nrrHwS/AABAtni/ADi/7UHRc2c/SG+LqC33/gcAAHLZokWL6u69995X0un0swcddFCnkpKS3roC8A8VFRUz/7//7/+77aKLLpq6aNGiOh0BAACyRXH3xsgr\
3fnPBMAAAEDMnDmz8u67736qqalpWr9+/Ypbt27dN5VKpXQGaG4ymUx6zZo1U+65555/Peeccx6cOXNmpa4AAADZRgAMAAB8KDNnzqz88Y9//Gw6nZ4uCAaak7eD37vvvvtfzz///McEvwAAQDYTAAMAAB+JIBho\
LgS/AABAEgmAAQCAj+XtILisrOyFvn37diwuLu4VEYJgIBdkKioqnrv33nu/PWbMmEcEvwAAQJK8XwCc2vecGLGzHzSui9j4aivdAwAA/unqq6/u8ZWvfOX8Pn36nJWXl9dCR4CkSafT9UuXLh3/X//1Xw/84he/\
WKMjAABAEnUYVhsFXXb+MwEwAADwkZ1xxhntb7/99rMPPPDA8/Pz81vrCJDtmpqaqhcsWPDgd77znUcmTpzotC8AAJBoAmAAAGC3GD58eMkPf/jDzwwePPjioqKijjoCZJv6+voNr7322u9vvPHGx2fPnl2jIwAA\
QC4QAAMAALvV0KFDi++5556zDjnkkPOKioq66giwt9XV1a19/fXXH7z++uvHC34BAIBcIwAGAAD2iFatWuXdc889w0455ZTzO3bseJSOAHtYZsOGDbOmTJny4PXXX/9qbW1tWksAAIBcJAAGAAD2uH/913/tf/75\
55/dq1ev0/Ly8lroCLC7pNPp+pUrV05+4IEHHvnOd76zSEcAAIBcJwAGAAD2mjPOOKP97bfffvYBBxzw2YKCgjY6AuwqjY2NVW+++eafv/e97z06YcKETToCAAA0FwJgAABgrxs+fHjJ97///dGDBg0aU1paur+O\
AB9XdXX1wtdee+3Rr371q1Nfe+21Wh0BAACaGwEwAACQVb761a/ue8EFF3y6b9++ZxUUFLTWEeCDNDY2bnnrrbfG/+EPf5j4ox/9aLmOAAAAzZkAGAAAyEpDhw4t/sEPfnDy4MGDz27dunV/HQHerbq6+s2XX375\
weuuu+7ppUuXbtcRAAAAATAAAJDlCgsLU3ffffeQ0aNHn9G1a9fj8vLyinQFmq90Ol1XXl4+bcqUKROuvfbav+sIAADA/yYABgAAEqNPnz4t/v3f/33UyJEjz2rfvv2nIiKlK9AsZDZt2vTXF1544bGvfe1rzznt\
CwAA8N4EwAAAQCJddNFFXa6++uqTDzzwwLNbtmzZTUcg99TV1a1ZsGDBuJ/+9KdP3n///et0BAAA4IMJgAEAgETr1q1b4d13333k4YcffmqHDh2OyMvLK9QVSK50Ot2wcePGWbNmzZp8/fXXz6qoqGjUFQAAgA9P\
AAwAAOSMo48+uvWtt956/CGHHHJKu3btBkdEnq5AIqQrKytfmzdv3uQ777xz+owZM6q1BAAA4OMRAAMAADnpuOOOK/vGN75x/CGHHHJa27ZtB4bvBUO2yVRVVc2dN2/epO9///vTpk+fvkVLAAAAPjkBMAAAkPNu\
u+22vmedddZJffr0Oa5Vq1a9dQT2ntra2uXLly+f/uijjz51xx13vKUjAAAAu5YAGAAAaFa+9KUvdbv44ouP7t+//wlOBsMekamqqpq7cOHCv/z+97+fcd9995VrCQAAwO4jAAYAAJqtSy65pOtll112jDAYdrl0\
VVXVvIULF/7lV7/61bO/+93v1moJAADAniEABgAAiIirr766x/nnnz9q//33P7JNmzZDUqlUga7Ah5fJZBoqKyv/vnjx4uf+9Kc/zbr33ntX6woAAMCeJwAGAAB4l379+hV97WtfGzRy5MhRPXv2PLaoqKizrsD/\
VV9fv37VqlXPvPDCC8/9+7//+5zFixfX6woAAMDeJQAGAAB4H61bt8678847Bx599NFHde/efURpaen+4apomq/M1q1bF69Zs+bF5557btY3v/nNOdXV1WltAQAAyB4CYAAAgI9g8ODBrcaOHXvI8OHDD+vevfvw\
1q1bHxACYXJXprq6+s01a9a88sorr7z8k5/8ZN5rr71Wqy0AAADZSwAMAADwCVx//fX7nHHGGYf169dvePv27Yfm5+e31hWSrLGxsXrjxo2vvvXWWy+PHz/+lR//+McrdQUAACA5BMAAAAC70Je//OUe55xzzvA+\
ffoM7tix45CioqKuukI2q6+vX7t27doXFy9ePGfixImv3Xvvvat1BQAAILkEwAAAALvRl7/85R6f+cxnBvfr129Qly5dDm/ZsqVAmL2qrq5u7bp16wS+AAAAOUoADAAAsIe0atUq75prrtnn2GOPPXi//fY7uH37\
9oeUlpb2TaVS+brDbpKuqalZtnHjxnlvvfXW3GeffXbef/3Xfy2vra1Naw0AAEBuEgADAADsRQceeGDLq6+++oAhQ4Yc3LNnz4Pbtm17sGuj+biampqqq6qqXi8vL583Z86ceb/85S/nvfjii1t1BgAAoPkQAAMA\
AGSZoUOHFn/xi1/cf9CgQQf26NHjwHbt2h3YqlWr3qlUKk932CFdU1OzvLKycsHq1asXzJkzZ8Gf//znJTNmzKjWGgAAgOZNAAwAAJAAxx13XNkFF1xw4MEHH3xA165dDywtLd23pKRkn1QqVag7uS2TyTRs27Zt\
RXV19dJ169YtfOONNxZOmDBh4YQJEzbpDgAAAO8mAAYAAEiw8847r+OJJ57Yp3///vt16dKlT5s2bfZr3bp1v/z8/GLdSZampqaa6urqxZs3b16ybt26pQsXLlzy9NNPL33ooYc26A4AAAAflgAYAAAgx7Rr1y7/\
kksu6TFkyJCe++67b89OnTr1Kisr61VcXNyzZcuW3VKpVL4u7R2ZTKaprq6uvKamZtWWLVtWVlRUrFy6dOnK2bNnr7r//vvXVFZWNukSAAAAn4QAGAAAoBnp1KlTwec+97luQ4cO7bnPPvv0aNeuXafWrVt3Li4u\
7tqyZcvORUVFnfLy8lro1MeTTqe319fXr6+rq6uoqalZW11dvb6ysnL9ihUrVr/66qurHnzwwbUVFRWNOgUAAMDuIgAGAADgfznjjDPaH3bYYZ369OnTuUuXLp3Kysral5SUtC0uLu5YVFTUrqioqG2LFi065Ofn\
lzaXnjQ1NW3dvn37xvr6+qr6+vrKmpqaDdu2bavasmXLpnXr1lUsXbp0/Ysvvrh+4sSJlZ4gAAAA9iYBMAAAAB9Lr169CkeNGtXuoIMOatexY8ey9u3bl7Zp06Z1SUlJWXFxcetWrVq1btGiRVlRUVHrwsLC1hGR\
X1hYWBoR+QUFBSV5eXkFeXl5u/0/LtPpdG06nW5sbGzcFhFNDQ0NW3f83+r6+vrq7du3b6mtra2uqamp3rZtW/XmzZurN23aVL1hw4YtCxYsqJo1a1bl0qVLt5s4AAAASSAABgAAYK/q169fUffu3Vvss88+xSUl\
JQVv//8LCwtT3bp1+8BTxuXl5VsbGhoyb//vbdu2Na5YsaJmzZo12xcvXlyvwwAAADQn7xcAF2gPAAAAu9vixYvrdwS11boBAAAAu0+eFgAAAAAAAADkBgEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4Q\
AAMAAAAAAADkCAEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4o0AIAAAAAAACA5GhoLIyC\
xoaIiEilIpNXGE1v/0wADAAAAAAAAJAghQUN/0x6MxGppvT/5L6ugAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAA\
gBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJg\
AAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAA\
AADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwh\
AAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAA\
AAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADI\
EQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYA\
AAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAA\
gBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJg\
AAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAIb/v5272ZHiusM4/FZ1NUkz9sQwOF4EyZJtpJCwysa5jSy4n1xPEqRIuQFvvfGS\
gIwBOzGRQAQERnx0d1UW0cgWGvKxsMGvnmfVdc7/1OJsf+oCAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAA\
gBICMAAAAAAAAEAJARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAo\
IQADAAAAAAAAlBCAAQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBIC\
MAAAAAAAAEAJARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQAD\
AAAAAAAAlBCAAQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAA\
AAAAAEAJARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAA\
AAAAlBCAAQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAA\
AEAJARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAA\
lBCAAQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJ\
ARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAAlBCA\
AQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJARgA\
AAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAAlBCAAQAA\
AAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJARgAAAAA\
AACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAAlBCAAQAAAAAA\
AEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJARgAAAAAAACg\
hAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAAlBCAAQAAAAAAAEoI\
wAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJARgAAAAAAACghAAM\
AAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoMY3JP//9K8My551lzpAk293a7QAAAAAA\
AAD8iIw3r+SL7TpPxuSt4/ibJJuz20QDBgAAAAAAAHhzrJPp6NvHYcyyjLl7dJTPbl/Jp6sPLufSsM+5ec7q5YOrF0OeP/SVaAAAAAAAAIA3weH7u6zfm79dWDIMSw6225w785vsx3XyzasOby5ssz69c4sAAAAA\
AAAAr9n69C6bC9sT93a7rKdnORin5Otxynzi1JQcfiwCAwAAAAAAALxO69O7HH68TaaT98cp85R8vbp3Nfszv8q0LHn7xMF1sjk/ZzUPmZ/MmWefhAYAAAAAAAD4oayPdjn7223Gn7x6ZrXPnetX8mBKkpv3cufD\
d/Pufn5FL56SzcVtNheT3dNt8tQlAwAAAAAAAHyv1sm0ySv/9XtsNWZ3I/lHkgzHi7/4XY7WYz5yiwAAAAAAAAA/Ivtcv/3nPEyS1fHa42t5+vNLyX7JoRsCAAAAAAAAePPt1/nbV3/KvePn1Xc371/NYxEYAAAA\
AAAA4M0yTHk2rvNo2WdzvHZqzN9v/SF3vju3evng/at5fPDLPDu1yuGyZHSVAAAAAAAAAK/XOGe4ueSvZ4e8M8xZbVe5ceuPufvy3Oqkw4+v5emDX+fuuTlLhhwsEYIBAAAAAAAAXpclGR8OuXP0TR4cPM/9z/+S\
RyfNDf/1TZezOp/87KdjzizJZkhO7edMy/w/nAUAAAAAAADg/zaMWcZkP8/ZLsmLacr2/MV8+cnvs/tP5/4FmLjAq1ifcioAAAAASUVORK5CYII=";function P(e,t,a){return typeof e=="string"&&!isNaN(
Number(e))&&(e=Number(e)),typeof e=="number"&&e<100?M(e):typeof e=="number"&&e>=100?e:typeof e=="string"&&e.includes("%")?Math.round(t&&t==="X"?parseFloat(e)/100*
a.width:t&&t==="Y"?parseFloat(e)/100*a.height:parseFloat(e)/100*a.width):0}function Ci(e){return e.replace(/[xy]/g,function(t){let a=Math.random()*16|0;return(t===
"x"?a:a&3|8).toString(16)})}function T(e){return typeof e>"u"||e==null?"":e.toString().replace(/&/g,"&amp;").replace(/</g,"&lt;").replace(/>/g,"&gt;").replace(/"/g,
"&quot;").replace(/'/g,"&apos;")}function M(e){return typeof e=="number"&&e>100?e:(typeof e=="string"&&(e=Number(e.replace(/in*/gi,""))),Math.round(k*e))}function R(e){
let t=Number(e)||0;return isNaN(t)?0:Math.round(t*Cr)}function Gt(e){return e=e||0,Math.round((e>360?e-360:e)*6e4)}function So(e){let t=e.toString(16);return t.
length===1?"0"+t:t}function Ro(e,t,a){return(So(e)+So(t)+So(a)).toUpperCase()}function U(e,t){let a=(e||"").replace("#","");!No.test(a)&&a!==De.background1&&a!==
De.background2&&a!==De.text1&&a!==De.text2&&a!==De.accent1&&a!==De.accent2&&a!==De.accent3&&a!==De.accent4&&a!==De.accent5&&a!==De.accent6&&(console.warn(`"${a}\
" is not a valid scheme color or hex RGB! "${ye}" used instead. Only provide 6-digit RGB or 'pptx.SchemeColor' values!`),a=ye);let r=No.test(a)?"srgbClr":"schem\
eClr",i='val="'+(No.test(a)?a.toUpperCase():a)+'"';return t?`<a:${r} ${i}>${t}</a:${r}>`:`<a:${r} ${i}/>`}function Dg(e,t){let a="",r=Object.assign(Object.assign(
{},t),e),i=Math.round(r.size*Cr),s=r.color,l=Math.round(r.opacity*1e5);return a+=`<a:glow rad="${i}">`,a+=U(s,`<a:alpha val="${l}"/>`),a+="</a:glow>",a}function Fe(e){
let t="solid",a="",r="",i="";return e&&(typeof e=="string"?a=e:(e.type&&(t=e.type),e.color&&(a=e.color),e.alpha&&(r+=`<a:alpha val="${Math.round((100-e.alpha)*1e3)}\
"/>`),e.transparency&&(r+=`<a:alpha val="${Math.round((100-e.transparency)*1e3)}"/>`)),t==="solid"?i+=`<a:solidFill>${U(a,r)}</a:solidFill>`:i+=""),i}function ft(e){
return e._rels.length+e._relsChart.length+e._relsMedia.length+1}function Qo(e){if(!(!e||typeof e!="object"))return e.type!=="outer"&&e.type!=="inner"&&e.type!==
"none"&&(console.warn("Warning: shadow.type options are `outer`, `inner` or `none`."),e.type="outer"),e.angle&&((isNaN(Number(e.angle))||e.angle<0||e.angle>359)&&
(console.warn("Warning: shadow.angle can only be 0-359"),e.angle=270),e.angle=Math.round(Number(e.angle))),e.opacity&&((isNaN(Number(e.opacity))||e.opacity<0||e.
opacity>1)&&(console.warn("Warning: shadow.opacity can only be 0-1"),e.opacity=.75),e.opacity=Number(e.opacity)),e.color&&e.color.startsWith("#")&&(console.warn(
'Warning: shadow.color should not include hash (#) character, , e.g. "FF0000"'),e.color=e.color.replace("#","")),e}function Bg(e,t,a){var r,i;let s=2.3+(!((r=e.
options)===null||r===void 0)&&r.autoPageCharWeight?e.options.autoPageCharWeight:0),l=Math.floor(t/Cr*k)/((!((i=e.options)===null||i===void 0)&&i.fontSize?e.options.
fontSize:Pe)/s),A=[],c=[],n=[],o=[];e.text&&e.text.toString().trim().length===0?c.push({_type:E.tablecell,text:" "}):typeof e.text=="number"||typeof e.text=="st\
ring"?c.push({_type:E.tablecell,text:(e.text||"").toString().trim()}):Array.isArray(e.text)&&(c=e.text);let f=[];return c.forEach(d=>{var h;typeof d.text=="stri\
ng"&&(d.text.split(`
`).length>1?d.text.split(`
`).forEach(u=>{f.push({_type:E.tablecell,text:u,options:Object.assign(Object.assign({},d.options),{breakLine:!0})})}):f.push({_type:E.tablecell,text:d.text.trim(),
options:d.options}),!((h=d.options)===null||h===void 0)&&h.breakLine&&(n.push(f),f=[])),f.length>0&&(n.push(f),f=[])}),n.forEach(d=>{d.forEach(h=>{let u=[],g=String(
h.text).split(" ");g.forEach((m,v)=>{let x=Object.assign({},h.options);x?.breakLine&&(x.breakLine=v+1===g.length),u.push({_type:E.tablecell,text:m+(v+1<g.length?
" ":""),options:x})}),o.push(u)})}),o.forEach(d=>{let h=[],u="";d.forEach(p=>{u.length+p.text.length>l&&(A.push(h),h=[],u=""),h.push(p),u+=p.text.toString()}),h.
length>0&&A.push(h)}),A}function If(e=[],t={},a,r){let i=wr,s=k*1,l=k*1,A=0,c=0,n=[],o=P(t.x,"X",a),f=P(t.y,"Y",a),d=P(t.w,"X",a),h=P(t.h,"Y",a),u=d;function p(){
let m=0;n.length===0&&(m=f||M(i[0])),n.length>0&&(m=M(t.autoPageSlideStartY||t.newSlideStartY||i[0])),l=(h||a.height)-m-M(i[2]),n.length>1&&(typeof t.autoPageSlideStartY==
"number"?l=(h||a.height)-M(t.autoPageSlideStartY+i[2]):typeof t.newSlideStartY=="number"?l=(h||a.height)-M(t.newSlideStartY+i[2]):f&&(l=(h||a.height)-M((f/k<i[0]?
f/k:i[0])+i[2]),l<h&&(l=h)))}if(t.verbose&&(console.log("[[VERBOSE MODE]]"),console.log("|-- TABLE PROPS -------------------------------------------------------\
-|"),console.log(`| presLayout.width ................................ = ${(a.width/k).toFixed(1)}`),console.log(`| presLayout.height ...........................\
.... = ${(a.height/k).toFixed(1)}`),console.log(`| tableProps.x .................................... = ${typeof t.x=="number"?(t.x/k).toFixed(1):t.x}`),console.
log(`| tableProps.y .................................... = ${typeof t.y=="number"?(t.y/k).toFixed(1):t.y}`),console.log(`| tableProps.w ........................\
............ = ${typeof t.w=="number"?(t.w/k).toFixed(1):t.w}`),console.log(`| tableProps.h .................................... = ${typeof t.h=="number"?(t.h/k).
toFixed(1):t.h}`),console.log(`| tableProps.slideMargin .......................... = ${t.slideMargin?String(t.slideMargin):""}`),console.log(`| tableProps.margi\
n ............................... = ${String(t.margin)}`),console.log(`| tableProps.colW ................................. = ${String(t.colW)}`),console.log(`| \
tableProps.autoPageSlideStartY .................. = ${t.autoPageSlideStartY}`),console.log(`| tableProps.autoPageCharWeight ................... = ${t.autoPageCharWeight}`),
console.log("|-- CALCULATIONS -------------------------------------------------------|"),console.log(`| tablePropX ...................................... = ${o/
k}`),console.log(`| tablePropY ...................................... = ${f/k}`),console.log(`| tablePropW ...................................... = ${d/k}`),console.
log(`| tablePropH ...................................... = ${h/k}`),console.log(`| tableCalcW ...................................... = ${u/k}`)),!t.slideMargin&&
t.slideMargin!==0&&(t.slideMargin=wr[0]),r&&typeof r._margin<"u"?Array.isArray(r._margin)?i=r._margin:isNaN(Number(r._margin))||(i=[Number(r._margin),Number(r._margin),
Number(r._margin),Number(r._margin)]):(t.slideMargin||t.slideMargin===0)&&(Array.isArray(t.slideMargin)?i=t.slideMargin:isNaN(t.slideMargin)||(i=[t.slideMargin,
t.slideMargin,t.slideMargin,t.slideMargin])),t.verbose&&console.log(`| arrInchMargins .................................. = [${i.join(", ")}]`),(e[0]||[]).forEach(
v=>{v||(v={_type:E.tablecell});let x=v.options||null;c+=Number(x?.colspan?x.colspan:1)}),t.verbose&&console.log(`| numCols .....................................\
.... = ${c}`),!d&&t.colW&&(u=Array.isArray(t.colW)?t.colW.reduce((m,v)=>m+v)*k:t.colW*c||0,t.verbose&&console.log(`| tableCalcW ................................\
...... = ${u/k}`)),s=u||M((o?o/k:i[1])+i[3]),t.verbose&&console.log(`| emuSlideTabW .................................... = ${(s/k).toFixed(1)}`),!t.colW||!Array.
isArray(t.colW))if(t.colW&&!isNaN(Number(t.colW))){let m=[];(e[0]||[]).forEach(()=>m.push(t.colW)),t.colW=[],m.forEach(x=>{Array.isArray(t.colW)&&t.colW.push(x)})}else{
t.colW=[];for(let m=0;m<c;m++)t.colW.push(s/k/c)}let g={rows:[]};return e.forEach((m,v)=>{let x=[],b=0,y=0,F=[];m.forEach(B=>{var C,G,$,L;F.push({_type:E.tablecell,
text:[],options:B.options}),B.options.margin&&B.options.margin[0]>=1?(!((C=B.options)===null||C===void 0)&&C.margin&&B.options.margin[0]&&R(B.options.margin[0])>
b?b=R(B.options.margin[0]):t?.margin&&t.margin[0]&&R(t.margin[0])>b&&(b=R(t.margin[0])),!((G=B.options)===null||G===void 0)&&G.margin&&B.options.margin[2]&&R(B.
options.margin[2])>y?y=R(B.options.margin[2]):t?.margin&&t.margin[2]&&R(t.margin[2])>y&&(y=R(t.margin[2]))):(!(($=B.options)===null||$===void 0)&&$.margin&&B.options.
margin[0]&&M(B.options.margin[0])>b?b=M(B.options.margin[0]):t?.margin&&t.margin[0]&&M(t.margin[0])>b&&(b=M(t.margin[0])),!((L=B.options)===null||L===void 0)&&L.
margin&&B.options.margin[2]&&M(B.options.margin[2])>y?y=M(B.options.margin[2]):t?.margin&&t.margin[2]&&M(t.margin[2])>y&&(y=M(t.margin[2])))}),p(),A+=b+y,t.verbose&&
v===0&&console.log(`| SLIDE [${n.length}]: emuSlideTabH ...... = ${(l/k).toFixed(1)} `),m.forEach((B,C)=>{var G;let $={_type:E.tablecell,_lines:null,_lineHeight:M(
(!((G=B.options)===null||G===void 0)&&G.fontSize?B.options.fontSize:t.fontSize?t.fontSize:Pe)*(yg+(t.autoPageLineWeight?t.autoPageLineWeight:0))/100),text:[],options:B.
options};$.options.rowspan&&($._lineHeight=0),$.options.autoPageCharWeight=t.autoPageCharWeight?t.autoPageCharWeight:null;let L=t.colW[C];B.options.colspan&&Array.
isArray(t.colW)&&(L=t.colW.filter((I,Q)=>Q>=C&&Q<Q+B.options.colspan).reduce((I,Q)=>I+Q)),$._lines=Bg(B,L),x.push($)}),t.verbose&&console.log(`
| SLIDE [${n.length}]: ROW [${v}]: START...`);let N=0,S=0,D=!1;for(;!D;){let B=x[N],C=F[N];x.forEach(L=>{L._lineHeight>=S&&(S=L._lineHeight)}),A+S>l&&(t.verbose&&
(console.log(`
|-----------------------------------------------------------------------|`),console.log(`|-- NEW SLIDE CREATED (currTabH+currLineH > maxH) => ${(A/k).toFixed(2)}\
 + ${(B._lineHeight/k).toFixed(2)} > ${l/k}`),console.log(`|-----------------------------------------------------------------------|

`)),F.length>0&&F.map(I=>I.text.length).reduce((I,Q)=>I+Q)>0&&g.rows.push(F),n.push(g),g={rows:[]},F=[],m.forEach(I=>F.push({_type:E.tablecell,text:[],options:I.
options})),p(),A+=b+y,t.verbose&&console.log(`| SLIDE [${n.length}]: emuSlideTabH ...... = ${(l/k).toFixed(1)} `),A=0,(t.addHeaderToEach||t.autoPageRepeatHeader)&&
t._arrObjTabHeadRows&&t._arrObjTabHeadRows.forEach(I=>{let Q=[],K=0;I.forEach(Ae=>{Q.push(Ae),Ae._lineHeight>K&&(K=Ae._lineHeight)}),g.rows.push(Q),A+=K}),C=F[N]);
let G=B._lines.shift();Array.isArray(C.text)&&(G?C.text=C.text.concat(G):C.text.length===0&&(C.text=C.text.concat({_type:E.tablecell,text:""}))),N===x.length-1&&
(A+=S),N=N<x.length-1?N+1:0,x.map(L=>L._lines.length).reduce((L,I)=>L+I)===0&&(D=!0)}F.length>0&&g.rows.push(F),t.verbose&&console.log(`- SLIDE [${n.length}]: R\
OW [${v}]: ...COMPLETE ...... emuTabCurrH = ${(A/k).toFixed(2)} ( emuSlideTabH = ${(l/k).toFixed(2)} )`)}),n.push(g),t.verbose&&(console.log(`
|================================================|`),console.log(`| FINAL: tableRowSlides.length = ${n.length}`),n.forEach(m=>console.log(m)),console.log(`|====\
============================================|

`)),n}function Fg(e,t,a={},r){let i=a||{};i.slideMargin=i.slideMargin||i.slideMargin===0?i.slideMargin:.5;let s=i.w||e.presLayout.width,l=[],A=[],c=[],n=[],o=[],
f=[.5,.5,.5,.5],d=0;if(!document.getElementById(t))throw new Error('tableToSlides: Table ID "'+t+'" does not exist!');r?._margin?(Array.isArray(r._margin)?f=r._margin:
isNaN(r._margin)||(f=[r._margin,r._margin,r._margin,r._margin]),i.slideMargin=f):i?.slideMargin&&(Array.isArray(i.slideMargin)?f=i.slideMargin:isNaN(i.slideMargin)||
(f=[i.slideMargin,i.slideMargin,i.slideMargin,i.slideMargin])),s=(i.w?M(i.w):e.presLayout.width)-M(f[1]+f[3]),i.verbose&&(console.log("[[VERBOSE MODE]]"),console.
log("|-- `tableToSlides` ----------------------------------------------------|"),console.log(`| tableProps.h .................................... = ${i.h}`),console.
log(`| tableProps.w .................................... = ${i.w}`),console.log(`| pptx.presLayout.width ........................... = ${(e.presLayout.width/k).
toFixed(1)}`),console.log(`| pptx.presLayout.height .......................... = ${(e.presLayout.height/k).toFixed(1)}`),console.log(`| emuSlideTabW ...........\
......................... = ${(s/k).toFixed(1)}`));let h=document.querySelectorAll(`#${t} tr:first-child th`);h.length===0&&(h=document.querySelectorAll(`#${t} \
tr:first-child td`)),h.forEach(p=>{let g=p;if(g.getAttribute("colspan"))for(let m=0;m<Number(g.getAttribute("colspan"));m++)o.push(Math.round(g.offsetWidth/Number(
g.getAttribute("colspan"))));else o.push(g.offsetWidth)}),o.forEach(p=>{d+=p}),o.forEach((p,g)=>{let m=Number((Number(s)*(p/d*100)/100/k).toFixed(2)),v=0,x=document.
querySelector(`#${t} thead tr:first-child th:nth-child(${g+1})`);x&&(v=Number(x.getAttribute("data-pptx-min-width")));let b=document.querySelector(`#${t} thead \
tr:first-child th:nth-child(${g+1})`);b&&(v=Number(b.getAttribute("data-pptx-width"))),n.push(v>m?v:m)}),i.verbose&&console.log(`| arrColW .....................\
.................... = [${n.join(", ")}]`),["thead","tbody","tfoot"].forEach(p=>{document.querySelectorAll(`#${t} ${p} tr`).forEach(g=>{let m=g,v=[];switch(Array.
from(m.cells).forEach(x=>{let b=window.getComputedStyle(x).getPropertyValue("color").replace(/\s+/gi,"").replace("rgba(","").replace("rgb(","").replace(")","").
split(","),y=window.getComputedStyle(x).getPropertyValue("background-color").replace(/\s+/gi,"").replace("rgba(","").replace("rgb(","").replace(")","").split(",");
(window.getComputedStyle(x).getPropertyValue("background-color")==="rgba(0, 0, 0, 0)"||window.getComputedStyle(x).getPropertyValue("transparent"))&&(y=["255","2\
55","255"]);let F={align:null,bold:window.getComputedStyle(x).getPropertyValue("font-weight")==="bold"||Number(window.getComputedStyle(x).getPropertyValue("font\
-weight"))>=500,border:null,color:Ro(Number(b[0]),Number(b[1]),Number(b[2])),fill:{color:Ro(Number(y[0]),Number(y[1]),Number(y[2]))},fontFace:(window.getComputedStyle(
x).getPropertyValue("font-family")||"").split(",")[0].replace(/"/g,"").replace("inherit","").replace("initial","")||null,fontSize:Number(window.getComputedStyle(
x).getPropertyValue("font-size").replace(/[a-z]/gi,"")),margin:null,colspan:Number(x.getAttribute("colspan"))||null,rowspan:Number(x.getAttribute("rowspan"))||null,
valign:null};if(["left","center","right","start","end"].includes(window.getComputedStyle(x).getPropertyValue("text-align"))){let N=window.getComputedStyle(x).getPropertyValue(
"text-align").replace("start","left").replace("end","right");F.align=N==="center"?"center":N==="left"?"left":N==="right"?"right":null}if(["top","middle","bottom"].
includes(window.getComputedStyle(x).getPropertyValue("vertical-align"))){let N=window.getComputedStyle(x).getPropertyValue("vertical-align");F.valign=N==="top"?
"top":N==="middle"?"middle":N==="bottom"?"bottom":null}window.getComputedStyle(x).getPropertyValue("padding-left")&&(F.margin=[0,0,0,0],["padding-top","padding-\
right","padding-bottom","padding-left"].forEach((S,D)=>{F.margin[D]=Math.round(Number(window.getComputedStyle(x).getPropertyValue(S).replace(/\D/gi,"")))})),(window.
getComputedStyle(x).getPropertyValue("border-top-width")||window.getComputedStyle(x).getPropertyValue("border-right-width")||window.getComputedStyle(x).getPropertyValue(
"border-bottom-width")||window.getComputedStyle(x).getPropertyValue("border-left-width"))&&(F.border=[null,null,null,null],["top","right","bottom","left"].forEach(
(S,D)=>{let B=Math.round(Number(window.getComputedStyle(x).getPropertyValue("border-"+S+"-width").replace("px",""))),C=[];C=window.getComputedStyle(x).getPropertyValue(
"border-"+S+"-color").replace(/\s+/gi,"").replace("rgba(","").replace("rgb(","").replace(")","").split(",");let G=Ro(Number(C[0]),Number(C[1]),Number(C[2]));F.border[D]=
{pt:B,color:G}})),v.push({_type:E.tablecell,text:x.innerText,options:F})}),p){case"thead":l.push(v);break;case"tbody":A.push(v);break;case"tfoot":c.push(v);break;default:
console.log(`table parsing: unexpected table part: ${p}`);break}})}),i._arrObjTabHeadRows=l||null,i.colW=n,If([...l,...A,...c],i,e.presLayout,r).forEach((p,g)=>{
let m=e.addSlide({masterName:i.masterSlideName||null});g===0&&(i.y=i.y||f[0]),g>0&&(i.y=i.autoPageSlideStartY||i.newSlideStartY||f[0]),i.verbose&&console.log(`|\
 opts.autoPageSlideStartY: ${i.autoPageSlideStartY} / arrInchMargins[0]: ${f[0]} => opts.y = ${i.y}`),m.addTable(p.rows,{x:i.x||f[3],y:i.y,w:Number(s)/k,colW:n,
autoPage:!1}),i.addImage&&(i.addImage.options=i.addImage.options||{},!i.addImage.image||!i.addImage.image.path&&!i.addImage.image.data?console.warn("Warning: ta\
bleToSlides.addImage requires either `path` or `data`"):m.addImage({path:i.addImage.image.path,data:i.addImage.image.data,x:i.addImage.options.x,y:i.addImage.options.
y,w:i.addImage.options.w,h:i.addImage.options.h})),i.addShape&&m.addShape(i.addShape.shapeName,i.addShape.options||{}),i.addTable&&m.addTable(i.addTable.rows,i.
addTable.options||{}),i.addText&&m.addText(i.addText.text,i.addText.options||{})})}var Ng=0;function Sg(e,t){e.bkgd&&(t.bkgd=e.bkgd),e.objects&&Array.isArray(e.
objects)&&e.objects.length>0&&e.objects.forEach((a,r)=>{let i=Object.keys(a)[0],s=t;Ct[i]&&i==="chart"?zf(s,a[i].type,a[i].data,a[i].opts):Ct[i]&&i==="image"?Uf(
s,a[i]):Ct[i]&&i==="line"?Wo(s,_t.LINE,a[i]):Ct[i]&&i==="rect"?Wo(s,_t.RECTANGLE,a[i]):Ct[i]&&i==="text"?Di(s,[{text:a[i].text}],a[i].options,!1):Ct[i]&&i==="pl\
aceholder"&&(a[i].options.placeholder=a[i].options.name,delete a[i].options.name,a[i].options._placeholderType=a[i].options.type,delete a[i].options.type,a[i].options.
_placeholderIdx=100+r,Di(s,[{text:a[i].text}],a[i].options,!0))}),e.slideNumber&&typeof e.slideNumber=="object"&&(t._slideNumberProps=e.slideNumber)}function zf(e,t,a,r){
var i;function s(f){!f||f.style==="none"||(f.size!==void 0&&(isNaN(Number(f.size))||f.size<=0)&&(console.warn("Warning: chart.gridLine.size must be greater than\
 0."),delete f.size),f.style&&!["solid","dash","dot"].includes(f.style)&&(console.warn("Warning: chart.gridLine.style options: `solid`, `dash`, `dot`."),delete f.
style),f.cap&&!["flat","square","round"].includes(f.cap)&&(console.warn("Warning: chart.gridLine.cap options: `flat`, `square`, `round`."),delete f.cap))}let l=++Ng,
A={_type:null,text:null,options:null,chartRid:null},c=null,n=[];Array.isArray(t)?(t.forEach(f=>{n=n.concat(f.data)}),c=a||r):(n=a,c=r),n.forEach((f,d)=>{f._dataIndex=
d,f.labels!==void 0&&!Array.isArray(f.labels[0])&&(f.labels=[f.labels])});let o=c&&typeof c=="object"?c:{};if(o._type=t,o.x=typeof o.x<"u"&&o.x!=null&&!isNaN(Number(
o.x))?o.x:1,o.y=typeof o.y<"u"&&o.y!=null&&!isNaN(Number(o.y))?o.y:1,o.w=o.w||"50%",o.h=o.h||"50%",o.objectName=o.objectName?T(o.objectName):`Chart ${e._slideObjects.
filter(f=>f._type===E.chart).length}`,["bar","col"].includes(o.barDir||"")||(o.barDir="col"),o._type===w.AREA&&(["stacked","standard","percentStacked"].includes(
o.barGrouping||"")||(o.barGrouping="standard")),o._type===w.BAR&&(["clustered","stacked","percentStacked"].includes(o.barGrouping||"")||(o.barGrouping="clustere\
d")),o._type===w.BAR3D&&(["clustered","stacked","standard","percentStacked"].includes(o.barGrouping||"")||(o.barGrouping="standard")),!((i=o.barGrouping)===null||
i===void 0)&&i.includes("tacked")&&(o.barGapWidthPct||(o.barGapWidthPct=50)),o.dataLabelPosition&&((o._type===w.AREA||o._type===w.BAR3D||o._type===w.DOUGHNUT||o.
_type===w.RADAR)&&delete o.dataLabelPosition,o._type===w.PIE&&(["bestFit","ctr","inEnd","outEnd"].includes(o.dataLabelPosition)||delete o.dataLabelPosition),(o.
_type===w.BUBBLE||o._type===w.BUBBLE3D||o._type===w.LINE||o._type===w.SCATTER)&&(["b","ctr","l","r","t"].includes(o.dataLabelPosition)||delete o.dataLabelPosition),
o._type===w.BAR&&(["stacked","percentStacked"].includes(o.barGrouping||"")||["ctr","inBase","inEnd"].includes(o.dataLabelPosition)||delete o.dataLabelPosition,[
"clustered"].includes(o.barGrouping||"")||["ctr","inBase","inEnd","outEnd"].includes(o.dataLabelPosition)||delete o.dataLabelPosition)),o.dataLabelBkgrdColors=o.
dataLabelBkgrdColors||!o.dataLabelBkgrdColors?o.dataLabelBkgrdColors:!1,["b","l","r","t","tr"].includes(o.legendPos||"")||(o.legendPos="r"),["cone","coneToMax",
"box","cylinder","pyramid","pyramidToMax"].includes(o.bar3DShape||"")||(o.bar3DShape="box"),["circle","dash","diamond","dot","none","square","triangle"].includes(
o.lineDataSymbol||"")||(o.lineDataSymbol="circle"),["gap","span"].includes(o.displayBlanksAs||"")||(o.displayBlanksAs="span"),["standard","marker","filled"].includes(
o.radarStyle||"")||(o.radarStyle="standard"),o.lineDataSymbolSize=o.lineDataSymbolSize&&!isNaN(o.lineDataSymbolSize)?o.lineDataSymbolSize:6,o.lineDataSymbolLineSize=
o.lineDataSymbolLineSize&&!isNaN(o.lineDataSymbolLineSize)?R(o.lineDataSymbolLineSize):R(.75),o.layout&&["x","y","w","h"].forEach(f=>{let d=o.layout[f];(isNaN(Number(
d))||d<0||d>1)&&(console.warn("Warning: chart.layout."+f+" can only be 0-1"),delete o.layout[f])}),o.catGridLine=o.catGridLine||(o._type===w.SCATTER?{color:"D9D\
9D9",size:1}:{style:"none"}),o.valGridLine=o.valGridLine||(o._type===w.SCATTER?{color:"D9D9D9",size:1}:{}),o.serGridLine=o.serGridLine||(o._type===w.SCATTER?{color:"\
D9D9D9",size:1}:{style:"none"}),s(o.catGridLine),s(o.valGridLine),s(o.serGridLine),Qo(o.shadow),o.showDataTable=o.showDataTable||!o.showDataTable?o.showDataTable:
!1,o.showDataTableHorzBorder=o.showDataTableHorzBorder||!o.showDataTableHorzBorder?o.showDataTableHorzBorder:!0,o.showDataTableVertBorder=o.showDataTableVertBorder||
!o.showDataTableVertBorder?o.showDataTableVertBorder:!0,o.showDataTableOutline=o.showDataTableOutline||!o.showDataTableOutline?o.showDataTableOutline:!0,o.showDataTableKeys=
o.showDataTableKeys||!o.showDataTableKeys?o.showDataTableKeys:!0,o.showLabel=o.showLabel||!o.showLabel?o.showLabel:!1,o.showLegend=o.showLegend||!o.showLegend?o.
showLegend:!1,o.showPercent=o.showPercent||!o.showPercent?o.showPercent:!0,o.showTitle=o.showTitle||!o.showTitle?o.showTitle:!1,o.showValue=o.showValue||!o.showValue?
o.showValue:!1,o.showLeaderLines=o.showLeaderLines||!o.showLeaderLines?o.showLeaderLines:!1,o.catAxisLineShow=typeof o.catAxisLineShow<"u"?o.catAxisLineShow:!0,
o.valAxisLineShow=typeof o.valAxisLineShow<"u"?o.valAxisLineShow:!0,o.serAxisLineShow=typeof o.serAxisLineShow<"u"?o.serAxisLineShow:!0,o.v3DRotX=!isNaN(o.v3DRotX)&&
o.v3DRotX>=-90&&o.v3DRotX<=90?o.v3DRotX:30,o.v3DRotY=!isNaN(o.v3DRotY)&&o.v3DRotY>=0&&o.v3DRotY<=360?o.v3DRotY:30,o.v3DRAngAx=o.v3DRAngAx||!o.v3DRAngAx?o.v3DRAngAx:
!0,o.v3DPerspective=!isNaN(o.v3DPerspective)&&o.v3DPerspective>=0&&o.v3DPerspective<=240?o.v3DPerspective:30,o.barGapWidthPct=!isNaN(o.barGapWidthPct)&&o.barGapWidthPct>=
0&&o.barGapWidthPct<=1e3?o.barGapWidthPct:150,o.barGapDepthPct=!isNaN(o.barGapDepthPct)&&o.barGapDepthPct>=0&&o.barGapDepthPct<=1e3?o.barGapDepthPct:150,o.chartColors=
Array.isArray(o.chartColors)?o.chartColors:o._type===w.PIE||o._type===w.DOUGHNUT?_g:yr,o.chartColorsOpacity=o.chartColorsOpacity&&!isNaN(o.chartColorsOpacity)?o.
chartColorsOpacity:null,o.border=o.border&&typeof o.border=="object"?o.border:null,o.border&&(!o.border.pt||isNaN(o.border.pt))&&(o.border.pt=ba.pt),o.border&&(!o.
border.color||typeof o.border.color!="string")&&(o.border.color=ba.color),o.plotArea=o.plotArea||{},o.plotArea.border=o.plotArea.border&&typeof o.plotArea.border==
"object"?o.plotArea.border:null,o.plotArea.border&&(!o.plotArea.border.pt||isNaN(o.plotArea.border.pt))&&(o.plotArea.border.pt=ba.pt),o.plotArea.border&&(!o.plotArea.
border.color||typeof o.plotArea.border.color!="string")&&(o.plotArea.border.color=ba.color),o.border&&(o.plotArea.border=o.border),o.plotArea.fill=o.plotArea.fill||
{color:null,transparency:null},o.fill&&(o.plotArea.fill.color=o.fill),o.chartArea=o.chartArea||{},o.chartArea.border=o.chartArea.border&&typeof o.chartArea.border==
"object"?o.chartArea.border:null,o.chartArea.border&&(o.chartArea.border={color:o.chartArea.border.color||ba.color,pt:o.chartArea.border.pt||ba.pt}),o.chartArea.
roundedCorners=typeof o.chartArea.roundedCorners=="boolean"?o.chartArea.roundedCorners:!0,o.dataBorder=o.dataBorder&&typeof o.dataBorder=="object"?o.dataBorder:
null,o.dataBorder&&(!o.dataBorder.pt||isNaN(o.dataBorder.pt))&&(o.dataBorder.pt=.75),o.dataBorder&&o.dataBorder.color){let f=typeof o.dataBorder.color=="string"&&
o.dataBorder.color.length===6&&/^[0-9A-Fa-f]{6}$/.test(o.dataBorder.color),d=Object.values(Li).includes(o.dataBorder.color);!f&&!d&&(o.dataBorder.color="F9F9F9")}
return!o.dataLabelFormatCode&&o._type===w.SCATTER&&(o.dataLabelFormatCode="General"),!o.dataLabelFormatCode&&(o._type===w.PIE||o._type===w.DOUGHNUT)&&(o.dataLabelFormatCode=
o.showPercent?"0%":"General"),o.dataLabelFormatCode=o.dataLabelFormatCode&&typeof o.dataLabelFormatCode=="string"?o.dataLabelFormatCode:"#,##0",!o.dataLabelFormatScatter&&
o._type===w.SCATTER&&(o.dataLabelFormatScatter="custom"),o.lineSize=typeof o.lineSize=="number"?o.lineSize:2,o.valAxisMajorUnit=typeof o.valAxisMajorUnit=="numb\
er"?o.valAxisMajorUnit:null,o._type===w.AREA||o._type===w.BAR||o._type===w.BAR3D||o._type===w.LINE?o.catAxisMultiLevelLabels=!!o.catAxisMultiLevelLabels:delete o.
catAxisMultiLevelLabels,A._type="chart",A.options=o,A.chartRid=ft(e),e._relsChart.push({rId:ft(e),data:n,opts:o,type:o._type,globalId:l,fileName:`chart${l}.xml`,
Target:`/ppt/charts/chart${l}.xml`}),e._slideObjects.push(A),A}function Uf(e,t){let a={_type:null,text:null,options:null,image:null,imageRid:null,hyperlink:null},
r=t.x||0,i=t.y||0,s=t.w||0,l=t.h||0,A=t.sizing||null,c=t.hyperlink||"",n=t.data||"",o=t.path||"",f=ft(e),d=t.objectName?T(t.objectName):`Image ${e._slideObjects.
filter(u=>u._type===E.image).length}`;if(!o&&!n)return console.error("ERROR: addImage() requires either 'data' or 'path' parameter!"),null;if(o&&typeof o!="stri\
ng")return console.error(`ERROR: addImage() 'path' should be a string, ex: {path:'/img/sample.png'} - you sent ${String(o)}`),null;if(n&&typeof n!="string")return console.
error(`ERROR: addImage() 'data' should be a string, ex: {data:'image/png;base64,NMP[...]'} - you sent ${String(n)}`),null;if(n&&typeof n=="string"&&!n.toLowerCase().
includes("base64,"))return console.error("ERROR: Image `data` value lacks a base64 header! Ex: 'image/png;base64,NMP[...]')"),null;let h=(o.substring(o.lastIndexOf(
"/")+1).split("?")[0].split(".").pop().split("#")[0]||"png").toLowerCase();if(n&&/image\/(\w+);/.exec(n)&&/image\/(\w+);/.exec(n).length>0?h=/image\/(\w+);/.exec(
n)[1]:n?.toLowerCase().includes("image/svg+xml")&&(h="svg"),a._type=E.image,a.image=o||"preencoded.png",a.options={x:r||0,y:i||0,w:s||1,h:l||1,altText:t.altText||
"",rounding:typeof t.rounding=="boolean"?t.rounding:!1,sizing:A,placeholder:t.placeholder,rotate:t.rotate||0,flipV:t.flipV||!1,flipH:t.flipH||!1,transparency:t.
transparency||0,objectName:d,shadow:Qo(t.shadow)},h==="svg")e._relsMedia.push({path:o||n+"png",type:"image/png",extn:"png",data:n||"",rId:f,Target:`../media/ima\
ge-${e._slideNum}-${e._relsMedia.length+1}.png`,isSvgPng:!0,svgSize:{w:P(a.options.w,"X",e._presLayout),h:P(a.options.h,"Y",e._presLayout)}}),a.imageRid=f,e._relsMedia.
push({path:o||n,type:"image/svg+xml",extn:h,data:n||"",rId:f+1,Target:`../media/image-${e._slideNum}-${e._relsMedia.length+1}.${h}`}),a.imageRid=f+1;else{let u=e.
_relsMedia.filter(p=>p.path&&p.path===o&&p.type==="image/"+h&&!p.isDuplicate)[0];e._relsMedia.push({path:o||"preencoded."+h,type:"image/"+h,extn:h,data:n||"",rId:f,
isDuplicate:!!u?.Target,Target:u?.Target?u.Target:`../media/image-${e._slideNum}-${e._relsMedia.length+1}.${h}`}),a.imageRid=f}if(typeof c=="object"){if(!c.url&&
!c.slide)throw new Error("ERROR: `hyperlink` option requires either: `url` or `slide`");f++,e._rels.push({type:E.hyperlink,data:c.slide?"slide":"dummy",rId:f,Target:c.
url||c.slide.toString()}),c._rId=f,a.hyperlink=c}e._slideObjects.push(a)}function Rg(e,t){let a=t.x||0,r=t.y||0,i=t.w||2,s=t.h||2,l=t.data||"",A=t.link||"",c=t.
path||"",n=t.type||"audio",o="",f=t.cover||Lg,d=t.objectName?T(t.objectName):`Media ${e._slideObjects.filter(u=>u._type===E.media).length}`,h={_type:E.media};if(!c&&
!l&&n!=="online")throw new Error("addMedia() error: either `data` or `path` are required!");if(l&&!l.toLowerCase().includes("base64,"))throw new Error("addMedia\
() error: `data` value lacks a base64 header! Ex: 'video/mpeg;base64,NMP[...]')");if(!f.toLowerCase().includes("base64,"))throw new Error("addMedia() error: `co\
ver` value lacks a base64 header! Ex: 'data:image/png;base64,iV[...]')");if(n==="online"&&!A)throw new Error("addMedia() error: online videos require `link` val\
ue");if(o=t.extn||(l?l.split(";")[0].split("/")[1]:c.split(".").pop())||"mp3",h.mtype=n,h.media=c||"preencoded.mov",h.options={},h.options.x=a,h.options.y=r,h.options.
w=i,h.options.h=s,h.options.objectName=d,n==="online"){let u=ft(e);e._relsMedia.push({path:c||"preencoded"+o,data:"dummy",type:"online",extn:o,rId:u,Target:A}),
h.mediaRid=u,e._relsMedia.push({path:"preencoded.png",data:f,type:"image/png",extn:"png",rId:ft(e),Target:`../media/image-${e._slideNum}-${e._relsMedia.length+1}\
.png`})}else{let u=e._relsMedia.filter(g=>g.path&&g.path===c&&g.type===n+"/"+o&&!g.isDuplicate)[0],p=ft(e);e._relsMedia.push({path:c||"preencoded"+o,type:n+"/"+
o,extn:o,data:l||"",rId:p,isDuplicate:!!u?.Target,Target:u?.Target?u.Target:`../media/media-${e._slideNum}-${e._relsMedia.length+1}.${o}`}),h.mediaRid=p,e._relsMedia.
push({path:c||"preencoded"+o,type:n+"/"+o,extn:o,data:l||"",rId:ft(e),isDuplicate:!!u?.Target,Target:u?.Target?u.Target:`../media/media-${e._slideNum}-${e._relsMedia.
length+0}.${o}`}),e._relsMedia.push({path:"preencoded.png",type:"image/png",extn:"png",data:f,rId:ft(e),Target:`../media/image-${e._slideNum}-${e._relsMedia.length+
1}.png`})}e._slideObjects.push(h)}function Tg(e,t){e._slideObjects.push({_type:E.notes,text:[{text:t}]})}function Wo(e,t,a){let r=typeof a=="object"?a:{};r.line=
r.line||{type:"none"};let i={_type:E.text,shape:t||_t.RECTANGLE,options:r,text:null};if(!t)throw new Error("Missing/Invalid shape parameter! Example: `addShape(\
pptxgen.shapes.LINE, {x:1, y:1, w:1, h:1});`");let s={type:r.line.type||"solid",color:r.line.color||kf,transparency:r.line.transparency||0,width:r.line.width||1,
dashType:r.line.dashType||"solid",beginArrowType:r.line.beginArrowType||null,endArrowType:r.line.endArrowType||null};if(typeof r.line=="object"&&r.line.type!=="\
none"&&(r.line=s),r.x=r.x||(r.x===0?0:1),r.y=r.y||(r.y===0?0:1),r.w=r.w||(r.w===0?0:1),r.h=r.h||(r.h===0?0:1),r.objectName=r.objectName?T(r.objectName):`Shape ${e.
_slideObjects.filter(l=>l._type===E.text).length}`,typeof r.line=="string"){let l=s;l.color=String(r.line),r.line=l}typeof r.lineSize=="number"&&(r.line.width=r.
lineSize),typeof r.lineDash=="string"&&(r.line.dashType=r.lineDash),typeof r.lineHead=="string"&&(r.line.beginArrowType=r.lineHead),typeof r.lineTail=="string"&&
(r.line.endArrowType=r.lineTail),Ba(e,i),e._slideObjects.push(i)}function Eg(e,t,a,r,i,s,l){let A=[e],c=a&&typeof a=="object"?a:{};c.objectName=c.objectName?T(c.
objectName):`Table ${e._slideObjects.filter(d=>d._type===E.table).length}`;{if(t===null||t.length===0||!Array.isArray(t))throw new Error("addTable: Array expect\
ed! EX: 'slide.addTable( [rows], {options} );' (https://gitbrent.github.io/PptxGenJS/docs/api-tables.html)");if(!t[0]||!Array.isArray(t[0]))throw new Error("add\
Table: 'rows' should be an array of cells! EX: 'slide.addTable( [ ['A'], ['B'], {text:'C',options:{align:'center'}} ] );' (https://gitbrent.github.io/PptxGenJS/\
docs/api-tables.html)")}let n=[];t.forEach(d=>{let h=[];Array.isArray(d)?d.forEach(u=>{let p={_type:E.tablecell,text:"",options:typeof u=="object"&&u.options?u.
options:{}};typeof u=="string"||typeof u=="number"?p.text=u.toString():u.text&&(typeof u.text=="string"||typeof u.text=="number"?p.text=u.text.toString():u.text&&
(p.text=u.text),u.options&&typeof u.options=="object"&&(p.options=u.options)),p.options.border=p.options.border||c.border||[{type:"none"},{type:"none"},{type:"n\
one"},{type:"none"}];let g=p.options.border;!Array.isArray(g)&&typeof g=="object"&&(p.options.border=[g,g,g,g]),p.options.border[0]||(p.options.border[0]={type:"\
none"}),p.options.border[1]||(p.options.border[1]={type:"none"}),p.options.border[2]||(p.options.border[2]={type:"none"}),p.options.border[3]||(p.options.border[3]=
{type:"none"}),[0,1,2,3].forEach(v=>{p.options.border[v]={type:p.options.border[v].type||ya.type,color:p.options.border[v].color||ya.color,pt:typeof p.options.border[v].
pt=="number"?p.options.border[v].pt:ya.pt}}),h.push(p)}):(console.log("addTable: tableRows has a bad row. A row should be an array of cells. You provided:"),console.
log(d)),n.push(h)}),c.x=P(c.x||(c.x===0?0:k/2),"X",i),c.y=P(c.y||(c.y===0?0:k/2),"Y",i),c.h&&(c.h=P(c.h,"Y",i)),c.fontSize=c.fontSize||Pe,c.margin=c.margin===0||
c.margin?c.margin:Ef,typeof c.margin=="number"&&(c.margin=[Number(c.margin),Number(c.margin),Number(c.margin),Number(c.margin)]),JSON.stringify({arrRows:n}).indexOf(
"hyperlink")===-1&&(c.color||(c.color=c.color||ye)),typeof c.border=="string"?(console.warn("addTable `border` option must be an object. Ex: `{border: {type:'no\
ne'}}`"),c.border=null):Array.isArray(c.border)&&[0,1,2,3].forEach(d=>{c.border[d]=c.border[d]?{type:c.border[d].type||ya.type,color:c.border[d].color||ya.color,
pt:c.border[d].pt||ya.pt}:{type:"none"}}),c.autoPage=typeof c.autoPage=="boolean"?c.autoPage:!1,c.autoPageRepeatHeader=typeof c.autoPageRepeatHeader=="boolean"?
c.autoPageRepeatHeader:!1,c.autoPageHeaderRows=typeof c.autoPageHeaderRows<"u"&&!isNaN(Number(c.autoPageHeaderRows))?Number(c.autoPageHeaderRows):1,c.autoPageLineWeight=
typeof c.autoPageLineWeight<"u"&&!isNaN(Number(c.autoPageLineWeight))?Number(c.autoPageLineWeight):0,c.autoPageLineWeight&&(c.autoPageLineWeight>1?c.autoPageLineWeight=
1:c.autoPageLineWeight<-1&&(c.autoPageLineWeight=-1));let o=wr;if(r&&typeof r._margin<"u"&&(Array.isArray(r._margin)?o=r._margin:isNaN(Number(r._margin))||(o=[Number(
r._margin),Number(r._margin),Number(r._margin),Number(r._margin)])),c.colW){let d=n[0].reduce((h,u)=>{var p;return!((p=u?.options)===null||p===void 0)&&p.colspan&&
typeof u.options.colspan=="number"?h+=u.options.colspan:h+=1,h},0);typeof c.colW=="string"||typeof c.colW=="number"||c.colW&&Array.isArray(c.colW)&&c.colW.length===
1&&d>1?(c.w=Math.floor(Number(c.colW)*d),c.colW=null):c.colW&&Array.isArray(c.colW)&&c.colW.length!==d&&(console.warn("addTable: mismatch: (colW.length != data.\
length) Therefore, defaulting to evenly distributed col widths."),c.colW=null)}else c.w?c.w=P(c.w,"X",i):c.w=Math.floor(i._sizeW/k-o[1]-o[3]);c.x&&c.x<20&&(c.x=
M(c.x)),c.y&&c.y<20&&(c.y=M(c.y)),c.w&&typeof c.w=="number"&&c.w<20&&(c.w=M(c.w)),c.h&&typeof c.h=="number"&&c.h<20&&(c.h=M(c.h)),n.forEach(d=>{d.forEach((h,u)=>{
typeof h=="number"||typeof h=="string"?d[u]={_type:E.tablecell,text:String(d[u]),options:c}:typeof h=="object"&&(typeof h.text=="number"?d[u].text=d[u].text.toString():
(typeof h.text>"u"||h.text===null)&&(d[u].text=""),d[u].options=h.options||{},d[u]._type=E.tablecell)})});let f=[];return c&&!c.autoPage?(Ba(e,n),e._slideObjects.
push({_type:E.table,arrTabRows:n,options:Object.assign({},c)})):(c.autoPageRepeatHeader&&(c._arrObjTabHeadRows=n.filter((d,h)=>h<c.autoPageHeaderRows)),If(n,c,i,
r).forEach((d,h)=>{l(e._slideNum+h)||A.push(s({masterName:r?._name||null})),h>0&&(c.y=M(c.autoPageSlideStartY||c.newSlideStartY||o[0]));{let u=l(e._slideNum+h);
c.autoPage=!1,Ba(u,d.rows),u.addTable(d.rows,Object.assign({},c)),h>0&&f.push(u)}})),f}function Di(e,t,a,r){let i={_type:r?E.placeholder:E.text,shape:a?.shape||
_t.RECTANGLE,text:!t||t.length===0?[{text:"",options:null}]:t,options:a||{}};function s(l){{if(l.placeholder||(l.color=l.color||i.options.color||e.color||ye),(l.
placeholder||r)&&(l.bullet=l.bullet||!1),l.placeholder&&e._slideLayout&&e._slideLayout._slideObjects){let A=e._slideLayout._slideObjects.filter(c=>c._type==="pl\
aceholder"&&c.options&&c.options.placeholder&&c.options.placeholder===l.placeholder)[0];A?.options&&(l=Object.assign(Object.assign({},l),A.options))}if(l.objectName=
l.objectName?T(l.objectName):`Text ${e._slideObjects.filter(A=>A._type===E.text).length}`,l.shape===_t.LINE){let A={type:l.line.type||"solid",color:l.line.color||
kf,transparency:l.line.transparency||0,width:l.line.width||1,dashType:l.line.dashType||"solid",beginArrowType:l.line.beginArrowType||null,endArrowType:l.line.endArrowType||
null};if(typeof l.line=="object"&&(l.line=A),typeof l.line=="string"){let c=A;typeof l.line=="string"&&(c.color=l.line),l.line=c}typeof l.lineSize=="number"&&(l.
line.width=l.lineSize),typeof l.lineDash=="string"&&(l.line.dashType=l.lineDash),typeof l.lineHead=="string"&&(l.line.beginArrowType=l.lineHead),typeof l.lineTail==
"string"&&(l.line.endArrowType=l.lineTail)}l.line=l.line||{},l.lineSpacing=l.lineSpacing&&!isNaN(l.lineSpacing)?l.lineSpacing:null,l.lineSpacingMultiple=l.lineSpacingMultiple&&
!isNaN(l.lineSpacingMultiple)?l.lineSpacingMultiple:null,l._bodyProp=l._bodyProp||{},l._bodyProp.autoFit=l.autoFit||!1,l._bodyProp.anchor=l.placeholder?null:_a.
ctr,l._bodyProp.vert=l.vert||null,l._bodyProp.wrap=typeof l.wrap=="boolean"?l.wrap:!0,(l.inset&&!isNaN(Number(l.inset))||l.inset===0)&&(l._bodyProp.lIns=M(l.inset),
l._bodyProp.rIns=M(l.inset),l._bodyProp.tIns=M(l.inset),l._bodyProp.bIns=M(l.inset)),typeof l.underline=="boolean"&&l.underline===!0&&(l.underline={style:"sng"})}
return(l.align||"").toLowerCase().indexOf("c")===0?l._bodyProp.align=Ca.center:(l.align||"").toLowerCase().indexOf("l")===0?l._bodyProp.align=Ca.left:(l.align||
"").toLowerCase().indexOf("r")===0?l._bodyProp.align=Ca.right:(l.align||"").toLowerCase().indexOf("j")===0&&(l._bodyProp.align=Ca.justify),(l.valign||"").toLowerCase().
indexOf("b")===0?l._bodyProp.anchor=_a.b:(l.valign||"").toLowerCase().indexOf("m")===0?l._bodyProp.anchor=_a.ctr:(l.valign||"").toLowerCase().indexOf("t")===0&&
(l._bodyProp.anchor=_a.t),Qo(l.shadow),l}i.options=s(i.options),i.text.forEach(l=>l.options=s(l.options||{})),Ba(e,i.text||""),e._slideObjects.push(i)}function kg(e){
(e._slideLayout._slideObjects||[]).forEach(t=>{t._type===E.placeholder&&e._slideObjects.filter(a=>a.options&&a.options.placeholder===t.options.placeholder).length===
0&&Di(e,[{text:""}],t.options,!1)})}function Of(e,t){var a;if(t.bkgd&&(t.background||(t.background={}),typeof t.bkgd=="string"?t.background.color=t.bkgd:(t.bkgd.
data&&(t.background.data=t.bkgd.data),t.bkgd.path&&(t.background.path=t.bkgd.path),t.bkgd.src&&(t.background.path=t.bkgd.src))),!((a=t.background)===null||a===void 0)&&
a.fill&&(t.background.color=t.background.fill),e&&(e.path||e.data)){e.path=e.path||"preencoded.png";let r=(e.path.split(".").pop()||"png").split("?")[0];r==="jp\
g"&&(r="jpeg"),t._relsMedia=t._relsMedia||[];let i=t._relsMedia.length+1;t._relsMedia.push({path:e.path,type:E.image,extn:r,data:e.data||null,rId:i,Target:`../m\
edia/${(t._name||"").replace(/\s+/gi,"-")}-image-${t._relsMedia.length+1}.${r}`}),t._bkgdImgRid=i}}function Ba(e,t,a){let r=[];typeof t=="string"||typeof t=="nu\
mber"||(Array.isArray(t)?r=t:typeof t=="object"&&(r=[t]),r.forEach((i,s)=>{if(a&&a[s]&&a[s].hyperlink&&(i.options=Object.assign(Object.assign({},i.options),a[s])),
Array.isArray(i)){let l=[];i.forEach(A=>{A.options&&!A.text.options&&l.push(A.options)}),Ba(e,i,l)}else if(Array.isArray(i.text))Ba(e,i.text,a&&a[s]?[a[s]]:void 0);else if(i&&
typeof i=="object"&&i.options&&i.options.hyperlink&&!i.options.hyperlink._rId)if(typeof i.options.hyperlink!="object")console.log("ERROR: text `hyperlink` optio\
n should be an object. Ex: `hyperlink: {url:'https://github.com'}` ");else if(!i.options.hyperlink.url&&!i.options.hyperlink.slide)console.log("ERROR: 'hyperlin\
k requires either: `url` or `slide`'");else{let l=ft(e);e._rels.push({type:E.hyperlink,data:i.options.hyperlink.slide?"slide":"dummy",rId:l,Target:T(i.options.hyperlink.
url)||i.options.hyperlink.slide.toString()}),i.options.hyperlink._rId=l}else i&&typeof i=="object"&&i.options&&i.options.hyperlink&&i.options.hyperlink._rId&&e.
_rels.filter(l=>l.rId===i.options.hyperlink._rId).length===0&&e._rels.push({type:E.hyperlink,data:i.options.hyperlink.slide?"slide":"dummy",rId:i.options.hyperlink.
_rId,Target:T(i.options.hyperlink.url)||i.options.hyperlink.slide.toString()})}))}var Go=class{constructor(t){var a;this.addSlide=t.addSlide,this.getSlide=t.getSlide,
this._name=`Slide ${t.slideNumber}`,this._presLayout=t.presLayout,this._rId=t.slideRId,this._rels=[],this._relsChart=[],this._relsMedia=[],this._setSlideNum=t.setSlideNum,
this._slideId=t.slideId,this._slideLayout=t.slideLayout||null,this._slideNum=t.slideNumber,this._slideObjects=[],this._slideNumberProps=!((a=this._slideLayout)===
null||a===void 0)&&a._slideNumberProps?this._slideLayout._slideNumberProps:null}set bkgd(t){this._bkgd=t,(!this._background||!this._background.color)&&(this._background||
(this._background={}),typeof t=="string"&&(this._background.color=t))}get bkgd(){return this._bkgd}set background(t){this._background=t,t&&Of(t,this)}get background(){
return this._background}set color(t){this._color=t}get color(){return this._color}set hidden(t){this._hidden=t}get hidden(){return this._hidden}set slideNumber(t){
this._slideNumberProps=t,this._setSlideNum(t)}get slideNumber(){return this._slideNumberProps}get newAutoPagedSlides(){return this._newAutoPagedSlides}addChart(t,a,r){
let i=r||{};return i._type=t,zf(this,t,a,r),this}addImage(t){return Uf(this,t),this}addMedia(t){return Rg(this,t),this}addNotes(t){return Tg(this,t),this}addShape(t,a){
return Wo(this,t,a),this}addTable(t,a){return this._newAutoPagedSlides=Eg(this,t,a,this._slideLayout,this._presLayout,this.addSlide,this.getSlide),this}addText(t,a){
return Di(this,typeof t=="string"||typeof t=="number"?[{text:t,options:a}]:t,a,!1),this}};function Pg(e,t){return Be(this,void 0,void 0,function*(){let a=e.data;
return yield new Promise((r,i)=>{var s,l;let A=new qo.default,c=(a.length-1)*2+1,n=((l=(s=a[0])===null||s===void 0?void 0:s.labels)===null||l===void 0?void 0:l.
length)>1;A.folder("_rels"),A.folder("docProps"),A.folder("xl/_rels"),A.folder("xl/tables"),A.folder("xl/theme"),A.folder("xl/worksheets"),A.folder("xl/workshee\
ts/_rels"),A.file("[Content_Types].xml",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/con\
tent-types">  <Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>  <Default Extension="xml" ContentType="applicat\
ion/xml"/>  <Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>  <Override PartName\
="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>  <Override PartName="/xl/theme/theme1.xml\
" ContentType="application/vnd.openxmlformats-officedocument.theme+xml"/>  <Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-offic\
edocument.spreadsheetml.styles+xml"/>  <Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.share\
dStrings+xml"/>  <Override PartName="/xl/tables/table1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml"/>  <Override Par\
tName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>  <Override PartName="/docProps/app.xml" ContentType="appli\
cation/vnd.openxmlformats-officedocument.extended-properties+xml"/></Types>
`),A.file("_rels/.rels",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationshi\
ps"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/><Relationsh\
ip Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/><Relationship Id="rId3" T\
ype="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>
`),A.file("docProps/app.xml",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/ex\
tended-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"><Application>Microsoft Macintosh Excel</Application><DocSecur\
ity>0</DocSecurity><ScaleCrop>false</ScaleCrop><HeadingPairs><vt:vector size="2" baseType="variant"><vt:variant><vt:lpstr>Worksheets</vt:lpstr></vt:variant><vt:\
variant><vt:i4>1</vt:i4></vt:variant></vt:vector></HeadingPairs><TitlesOfParts><vt:vector size="1" baseType="lpstr"><vt:lpstr>Sheet1</vt:lpstr></vt:vector></Tit\
lesOfParts><Company></Company><LinksUpToDate>false</LinksUpToDate><SharedDoc>false</SharedDoc><HyperlinksChanged>false</HyperlinksChanged><AppVersion>16.0300</A\
ppVersion></Properties>
`),A.file("docProps/core.xml",'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/200\
6/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" xmlns:dcmitype="http://purl.org/dc/dcmitype/" \
xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><dc:creator>PptxGenJS</dc:creator><cp:lastModifiedBy>PptxGenJS</cp:lastModifiedBy><dcterms:created xsi:typ\
e="dcterms:W3CDTF">'+new Date().toISOString()+'</dcterms:created><dcterms:modified xsi:type="dcterms:W3CDTF">'+new Date().toISOString()+"</dcterms:modified></cp\
:coreProperties>"),A.file("xl/_rels/workbook.xml.rels",'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlforma\
ts.org/package/2006/relationships"><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"\
/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme" Target="theme/theme1.xml"/><Relationship Id="rId1" Ty\
pe="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId4" Type="http://schemas.\
openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>'),A.file("xl/styles.xml",`<?xml version="1.0" e\
ncoding="UTF-8" standalone="yes"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts count="1"><numFmt numFmtId="0" formatCo\
de="General"/></numFmts><fonts count="4"><font><sz val="9"/><color indexed="8"/><name val="Geneva"/></font><font><sz val="9"/><color indexed="8"/><name val="Gen\
eva"/></font><font><sz val="10"/><color indexed="8"/><name val="Geneva"/></font><font><sz val="18"/><color indexed="8"/><name val="Arial"/></font></fonts><fills\
 count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills><borders count="1"><border><left/><right/><top\
/><bottom/><diagonal/></border></borders><dxfs count="0"/><tableStyles count="0"/><colors><indexedColors><rgbColor rgb="ff000000"/><rgbColor rgb="ffffffff"/><rg\
bColor rgb="ffff0000"/><rgbColor rgb="ff00ff00"/><rgbColor rgb="ff0000ff"/><rgbColor rgb="ffffff00"/><rgbColor rgb="ffff00ff"/><rgbColor rgb="ff00ffff"/><rgbCol\
or rgb="ff000000"/><rgbColor rgb="ffffffff"/><rgbColor rgb="ff878787"/><rgbColor rgb="fff9f9f9"/></indexedColors></colors></styleSheet>
`),A.file("xl/theme/theme1.xml",'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"\
 name="Office Theme"><a:themeElements><a:clrScheme name="Office"><a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1><a:lt1><a:sysClr val="window" lastC\
lr="FFFFFF"/></a:lt1><a:dk2><a:srgbClr val="44546A"/></a:dk2><a:lt2><a:srgbClr val="E7E6E6"/></a:lt2><a:accent1><a:srgbClr val="4472C4"/></a:accent1><a:accent2>\
<a:srgbClr val="ED7D31"/></a:accent2><a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4><a:srgbClr val="FFC000"/></a:accent4><a:accent5><a:srgbClr val="\
5B9BD5"/></a:accent5><a:accent6><a:srgbClr val="70AD47"/></a:accent6><a:hlink><a:srgbClr val="0563C1"/></a:hlink><a:folHlink><a:srgbClr val="954F72"/></a:folHli\
nk></a:clrScheme><a:fontScheme name="Office"><a:majorFont><a:latin typeface="Calibri Light" panose="020F0302020204030204"/><a:ea typeface=""/><a:cs typeface=""/\
><a:font script="Jpan" typeface="Yu Gothic Light"/><a:font script="Hang" typeface="\uB9D1\uC740 \uACE0\uB515"/><a:font script="Hans" typeface="DengXian Light"/><a:font script="Hant\
" typeface="\u65B0\u7D30\u660E\u9AD4"/><a:font script="Arab" typeface="Times New Roman"/><a:font script="Hebr" typeface="Times New Roman"/><a:font script="Thai" typeface="Tahoma"/>\
<a:font script="Ethi" typeface="Nyala"/><a:font script="Beng" typeface="Vrinda"/><a:font script="Gujr" typeface="Shruti"/><a:font script="Khmr" typeface="MoolBo\
ran"/><a:font script="Knda" typeface="Tunga"/><a:font script="Guru" typeface="Raavi"/><a:font script="Cans" typeface="Euphemia"/><a:font script="Cher" typeface=\
"Plantagenet Cherokee"/><a:font script="Yiii" typeface="Microsoft Yi Baiti"/><a:font script="Tibt" typeface="Microsoft Himalaya"/><a:font script="Thaa" typeface\
="MV Boli"/><a:font script="Deva" typeface="Mangal"/><a:font script="Telu" typeface="Gautami"/><a:font script="Taml" typeface="Latha"/><a:font script="Syrc" typ\
eface="Estrangelo Edessa"/><a:font script="Orya" typeface="Kalinga"/><a:font script="Mlym" typeface="Kartika"/><a:font script="Laoo" typeface="DokChampa"/><a:fo\
nt script="Sinh" typeface="Iskoola Pota"/><a:font script="Mong" typeface="Mongolian Baiti"/><a:font script="Viet" typeface="Times New Roman"/><a:font script="Ui\
gh" typeface="Microsoft Uighur"/><a:font script="Geor" typeface="Sylfaen"/></a:majorFont><a:minorFont><a:latin typeface="Calibri" panose="020F0502020204030204"/\
><a:ea typeface=""/><a:cs typeface=""/><a:font script="Jpan" typeface="Yu Gothic"/><a:font script="Hang" typeface="\uB9D1\uC740 \uACE0\uB515"/><a:font script="Hans" typeface="DengX\
ian"/><a:font script="Hant" typeface="\u65B0\u7D30\u660E\u9AD4"/><a:font script="Arab" typeface="Arial"/><a:font script="Hebr" typeface="Arial"/><a:font script="Thai" typeface="Tah\
oma"/><a:font script="Ethi" typeface="Nyala"/><a:font script="Beng" typeface="Vrinda"/><a:font script="Gujr" typeface="Shruti"/><a:font script="Khmr" typeface="\
DaunPenh"/><a:font script="Knda" typeface="Tunga"/><a:font script="Guru" typeface="Raavi"/><a:font script="Cans" typeface="Euphemia"/><a:font script="Cher" type\
face="Plantagenet Cherokee"/><a:font script="Yiii" typeface="Microsoft Yi Baiti"/><a:font script="Tibt" typeface="Microsoft Himalaya"/><a:font script="Thaa" typ\
eface="MV Boli"/><a:font script="Deva" typeface="Mangal"/><a:font script="Telu" typeface="Gautami"/><a:font script="Taml" typeface="Latha"/><a:font script="Syrc\
" typeface="Estrangelo Edessa"/><a:font script="Orya" typeface="Kalinga"/><a:font script="Mlym" typeface="Kartika"/><a:font script="Laoo" typeface="DokChampa"/>\
<a:font script="Sinh" typeface="Iskoola Pota"/><a:font script="Mong" typeface="Mongolian Baiti"/><a:font script="Viet" typeface="Arial"/><a:font script="Uigh" t\
ypeface="Microsoft Uighur"/><a:font script="Geor" typeface="Sylfaen"/></a:minorFont></a:fontScheme><a:fmtScheme name="Office"><a:fillStyleLst><a:solidFill><a:sc\
hemeClr val="phClr"/></a:solidFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:schemeClr val="phClr"><a:lumMod val="110000"/><a:satMod val="105000"/>\
<a:tint val="67000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:lumMod val="105000"/><a:satMod val="103000"/><a:tint val="73000"/></a:sc\
hemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:lumMod val="105000"/><a:satMod val="109000"/><a:tint val="81000"/></a:schemeClr></a:gs></a:gsLst><\
a:lin ang="5400000" scaled="0"/></a:gradFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:schemeClr val="phClr"><a:satMod val="103000"/><a:lumMod val=\
"102000"/><a:tint val="94000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:satMod val="110000"/><a:lumMod val="100000"/><a:shade val="100\
000"/></a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:lumMod val="99000"/><a:satMod val="120000"/><a:shade val="78000"/></a:schemeClr></a:gs\
></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill></a:fillStyleLst><a:lnStyleLst><a:ln w="6350" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeCl\
r val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln><a:ln w="12700" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr v\
al="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln><a:ln w="19050" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr val=\
"phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln></a:lnStyleLst><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:e\
ffectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst><a:outerShdw blurRad="57150" dist="19050" dir="5400000" algn="ctr" rotWithShape="0"><a:srgb\
Clr val="000000"><a:alpha val="63000"/></a:srgbClr></a:outerShdw></a:effectLst></a:effectStyle></a:effectStyleLst><a:bgFillStyleLst><a:solidFill><a:schemeClr va\
l="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"><a:tint val="95000"/><a:satMod val="170000"/></a:schemeClr></a:solidFill><a:gradFill rotWithShape\
="1"><a:gsLst><a:gs pos="0"><a:schemeClr val="phClr"><a:tint val="93000"/><a:satMod val="150000"/><a:shade val="98000"/><a:lumMod val="102000"/></a:schemeClr></\
a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:tint val="98000"/><a:satMod val="130000"/><a:shade val="90000"/><a:lumMod val="103000"/></a:schemeClr></a:gs>\
<a:gs pos="100000"><a:schemeClr val="phClr"><a:shade val="63000"/><a:satMod val="120000"/></a:schemeClr></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gr\
adFill></a:bgFillStyleLst></a:fmtScheme></a:themeElements><a:objectDefaults/><a:extraClrSchemeLst/><a:extLst><a:ext uri="{05A4C25C-085E-4340-85A3-A5531E510DB2}"\
><thm15:themeFamily xmlns:thm15="http://schemas.microsoft.com/office/thememl/2012/main" name="Office Theme" id="{62F939B6-93AF-4DB8-9C6B-D6C7DFDC589F}" vid="{4A\
3C46E8-61CC-4603-A589-7422A47A8E4A}"/></a:ext></a:extLst></a:theme>'),A.file("xl/workbook.xml",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><workbook\
 xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:mc="http:\
//schemas.openxmlformats.org/markup-compatibility/2006" mc:Ignorable="x15" xmlns:x15="http://schemas.microsoft.com/office/spreadsheetml/2010/11/main"><fileVersi\
on appName="xl" lastEdited="7" lowestEdited="6" rupBuild="10507"/><workbookPr/><bookViews><workbookView xWindow="0" yWindow="500" windowWidth="20960" windowHeig\
ht="15960"/></bookViews><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets><calcPr calcId="0" concurrentCalc="0"/></workbook>
`),A.file("xl/worksheets/_rels/sheet1.xml.rels",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/\
package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/table" Target="../tables/table1.xm\
l"/></Relationships>
`);{let o='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';if(e.opts._type===w.BUBBLE||e.opts._type===w.BUBBLE3D)o+=`<sst xmlns="http://schemas.openxml\
formats.org/spreadsheetml/2006/main" count="${c}" uniqueCount="${c}">`;else if(e.opts._type===w.SCATTER)o+=`<sst xmlns="http://schemas.openxmlformats.org/spread\
sheetml/2006/main" count="${a.length}" uniqueCount="${a.length}">`;else if(n){let f=a.length;a[0].labels.forEach(d=>f+=d.filter(h=>h&&h!=="").length),o+=`<sst x\
mlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="${f}" uniqueCount="${f}">`,o+="<si><t/></si>"}else{let f=a.length+a[0].labels.length*a[0].
labels[0].length+a[0].labels.length,d=a.length+a[0].labels.length*a[0].labels[0].length+1;o+=`<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/m\
ain" count="${f}" uniqueCount="${d}">`,o+='<si><t xml:space="preserve"></t></si>'}e.opts._type===w.BUBBLE||e.opts._type===w.BUBBLE3D?a.forEach((f,d)=>{d===0?o+=
"<si><t>X-Axis</t></si>":(o+=`<si><t>${T(f.name||`Y-Axis${d}`)}</t></si>`,o+=`<si><t>${T(`Size${d}`)}</t></si>`)}):a.forEach(f=>{o+=`<si><t>${T((f.name||" ").replace(
"X-Axis","X-Values"))}</t></si>`}),e.opts._type!==w.BUBBLE&&e.opts._type!==w.BUBBLE3D&&e.opts._type!==w.SCATTER&&a[0].labels.slice().reverse().forEach(f=>{f.filter(
d=>d&&d!=="").forEach(d=>{o+=`<si><t>${T(d)}</t></si>`})}),o+=`</sst>
`,A.file("xl/sharedStrings.xml",o)}{let o='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';if(e.opts._type===w.BUBBLE||e.opts._type===w.BUBBLE3D){o+=`<\
table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" id="1" name="Table1" displayName="Table1" ref="A1:${W(c)}${c}" totalsRowShown="0">`,o+=`\
<tableColumns count="${c}">`;let f=1;a.forEach((d,h)=>{h===0?o+=`<tableColumn id="${h+1}" name="X-Values"/>`:(o+=`<tableColumn id="${h+f}" name="${d.name}"/>`,f++,
o+=`<tableColumn id="${h+f}" name="Size${h}"/>`)})}else e.opts._type===w.SCATTER?(o+=`<table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" i\
d="1" name="Table1" displayName="Table1" ref="A1:${W(a.length)}${a[0].values.length+1}" totalsRowShown="0">`,o+=`<tableColumns count="${a.length}">`,a.forEach((f,d)=>{
o+=`<tableColumn id="${d+1}" name="${d===0?"X-Values":"Y-Value "}${d}"/>`})):(o+=`<table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" id="1\
" name="Table1" displayName="Table1" ref="A1:${W(a.length+a[0].labels.length)}${a[0].labels[0].length+1}'" totalsRowShown="0">`,o+=`<tableColumns count="${a.length+
a[0].labels.length}">`,a[0].labels.forEach((f,d)=>{o+=`<tableColumn id="${d+1}" name="Column${d+1}"/>`}),a.forEach((f,d)=>{o+=`<tableColumn id="${d+a[0].labels.
length+1}" name="${T(f.name)}"/>`}));o+="</tableColumns>",o+='<tableStyleInfo showFirstColumn="0" showLastColumn="0" showRowStripes="1" showColumnStripes="0"/>',
o+="</table>",A.file("xl/tables/table1.xml",o)}{let o='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';if(o+='<worksheet xmlns="http://schemas.openxmlf\
ormats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:mc="http://schemas.openxmlformats.org/ma\
rkup-compatibility/2006" mc:Ignorable="x14ac" xmlns:x14ac="http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac">',e.opts._type===w.BUBBLE||e.opts._type===
w.BUBBLE3D?o+=`<dimension ref="A1:${W(c)}${a[0].values.length+1}"/>`:e.opts._type===w.SCATTER?o+=`<dimension ref="A1:${W(a.length)}${a[0].values.length+1}"/>`:o+=
`<dimension ref="A1:${W(a.length+1)}${a[0].values.length+1}"/>`,o+='<sheetViews><sheetView tabSelected="1" workbookViewId="0"><selection activeCell="B1" sqref="\
B1"/></sheetView></sheetViews>',o+='<sheetFormatPr baseColWidth="10" defaultRowHeight="16"/>',e.opts._type===w.BUBBLE||e.opts._type===w.BUBBLE3D){o+="<sheetData\
>",o+=`<row r="1" spans="1:${c}">`,o+='<c r="A1" t="s"><v>0</v></c>';for(let f=1;f<c;f++)o+=`<c r="${W(f+1)}1" t="s"><v>${f}</v></c>`;o+="</row>",a[0].values.forEach(
(f,d)=>{o+=`<row r="${d+2}" spans="1:${c}">`,o+=`<c r="A${d+2}"><v>${f}</v></c>`;let h=2;for(let u=1;u<a.length;u++)o+=`<c r="${W(h)}${d+2}"><v>${a[u].values[d]||
""}</v></c>`,h++,o+=`<c r="${W(h)}${d+2}"><v>${a[u].sizes[d]||""}</v></c>`,h++;o+="</row>"})}else if(e.opts._type===w.SCATTER){o+="<sheetData>",o+=`<row r="1" s\
pans="1:${a.length}">`;for(let f=0;f<a.length;f++)o+=`<c r="${W(f+1)}1" t="s"><v>${f}</v></c>`;o+="</row>",a[0].values.forEach((f,d)=>{o+=`<row r="${d+2}" spans\
="1:${a.length}">`,o+=`<c r="A${d+2}"><v>${f}</v></c>`;for(let h=1;h<a.length;h++)o+=`<c r="${W(h+1)}${d+2}"><v>${a[h].values[d]||a[h].values[d]===0?a[h].values[d]:
""}</v></c>`;o+="</row>"})}else if(o+="<sheetData>",n){o+=`<row r="1" spans="1:${a.length+a[0].labels.length}">`;for(let u=0;u<a[0].labels.length;u++)o+=`<c r="${W(
u+1)}1" t="s"><v>0</v></c>`;for(let u=a[0].labels.length-1;u<a.length+a[0].labels.length-1;u++)o+=`<c r="${W(u+a[0].labels.length)}1" t="s"><v>${u}</v></c>`;o+=
"</row>";let f=a.length,d=a[0].labels[0].length,h=a[0].labels.length;for(let u=0;u<d;u++){o+=`<row r="${u+2}" spans="1:${f+h}">`;let p=f,g=a[0].labels.slice().reverse();
g.forEach((m,v)=>{if(m[u]){let b=v===0?1:g[v-1].filter(y=>y&&y!=="").length;p+=b,o+=`<c r="${W(u+1+v)}${u+2}" t="s"><v>${p}</v></c>`}});for(let m=0;m<f;m++)o+=`\
<c r="${W(h+m+1)}${u+2}"><v>${a[m].values[u]||0}</v></c>`;o+="</row>"}}else{o+=`<row r="1" spans="1:${a.length+a[0].labels.length}">`,a[0].labels.forEach((f,d)=>{
o+=`<c r="${W(d+1)}1" t="s"><v>0</v></c>`});for(let f=0;f<a.length;f++)o+=`<c r="${W(f+1+a[0].labels.length)}1" t="s"><v>${f+1}</v></c>`;o+="</row>",a[0].labels[0].
forEach((f,d)=>{o+=`<row r="${d+2}" spans="1:${a.length+a[0].labels.length}">`;for(let h=a[0].labels.length-1;h>=0;h--)o+=`<c r="${W(a[0].labels.length-h)}${d+2}\
" t="s">`,o+=`<v>${a.length+d+1}</v>`,o+="</c>";for(let h=0;h<a.length;h++)o+=`<c r="${W(a[0].labels.length+h+1)}${d+2}"><v>${a[h].values[d]||""}</v></c>`;o+="<\
/row>"})}o+="</sheetData>",o+='<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>',o+=`</worksheet>
`,A.file("xl/worksheets/sheet1.xml",o)}A.generateAsync({type:"base64"}).then(o=>{t.file(`ppt/embeddings/Microsoft_Excel_Worksheet${e.globalId}.xlsx`,o,{base64:!0}),
t.file("ppt/charts/_rels/"+e.fileName+".rels",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/pa\
ckage/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/package" Target="../embeddings/Micro\
soft_Excel_Worksheet${e.globalId}.xlsx"/></Relationships>`),t.file(`ppt/charts/${e.fileName}`,Mg(e)),r("")}).catch(o=>{i(o)})})})}function Mg(e){var t,a,r,i;let s='\
<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',l=!1;if(s+='<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" xmlns:a="htt\
p://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">',s+='<c:date1904 val="0"/>',s+=
`<c:roundedCorners val="${e.opts.chartArea.roundedCorners?"1":"0"}"/>`,s+="<c:chart>",e.opts.showTitle?(s+=Fi({title:e.opts.title||"Chart Title",color:e.opts.titleColor,
fontFace:e.opts.titleFontFace,fontSize:e.opts.titleFontSize||wg,titleAlign:e.opts.titleAlign,titleBold:e.opts.titleBold,titlePos:e.opts.titlePos,titleRotate:e.opts.
titleRotate},e.opts.x,e.opts.y),s+='<c:autoTitleDeleted val="0"/>'):s+='<c:autoTitleDeleted val="1"/>',e.opts._type===w.BAR3D&&(s+=`<c:view3D><c:rotX val="${e.opts.
v3DRotX}"/><c:rotY val="${e.opts.v3DRotY}"/><c:rAngAx val="${e.opts.v3DRAngAx?1:0}"/><c:perspective val="${e.opts.v3DPerspective}"/></c:view3D>`),s+="<c:plotAre\
a>",e.opts.layout?(s+="<c:layout>",s+=" <c:manualLayout>",s+='  <c:layoutTarget val="inner" />',s+='  <c:xMode val="edge" />',s+='  <c:yMode val="edge" />',s+='\
  <c:x val="'+(e.opts.layout.x||0)+'" />',s+='  <c:y val="'+(e.opts.layout.y||0)+'" />',s+='  <c:w val="'+(e.opts.layout.w||1)+'" />',s+='  <c:h val="'+(e.opts.
layout.h||1)+'" />',s+=" </c:manualLayout>",s+="</c:layout>"):s+="<c:layout/>",Array.isArray(e.opts._type)?e.opts._type.forEach(A=>{let c=Object.assign(Object.assign(
{},e.opts),A.options),n=c.secondaryValAxis?wi:ct,o=c.secondaryCatAxis?Mo:xr;l=l||c.secondaryValAxis,s+=Nf(A.type,A.data,c,n,o)}):s+=Nf(e.opts._type,e.data,e.opts,
ct,xr),e.opts._type!==w.PIE&&e.opts._type!==w.DOUGHNUT){if(e.opts.valAxes&&e.opts.valAxes.length>1&&!l)throw new Error("Secondary axis must be used by one of th\
e multiple charts");if(e.opts.catAxes){if(!e.opts.valAxes||e.opts.valAxes.length!==e.opts.catAxes.length)throw new Error("There must be the same number of value\
 and category axes.");s+=To(Object.assign(Object.assign({},e.opts),e.opts.catAxes[0]),xr,ct)}else s+=To(e.opts,xr,ct);e.opts.valAxes?(s+=Eo(Object.assign(Object.
assign({},e.opts),e.opts.valAxes[0]),ct),e.opts.valAxes[1]&&(s+=Eo(Object.assign(Object.assign({},e.opts),e.opts.valAxes[1]),wi))):(s+=Eo(e.opts,ct),e.opts._type===
w.BAR3D&&(s+=Ig(e.opts,Pf,ct))),!((t=e.opts)===null||t===void 0)&&t.catAxes&&(!((a=e.opts)===null||a===void 0)&&a.catAxes[1])&&(s+=To(Object.assign(Object.assign(
{},e.opts),e.opts.catAxes[1]),Mo,wi))}return e.opts.showDataTable&&(s+="<c:dTable>",s+=`  <c:showHorzBorder val="${e.opts.showDataTableHorzBorder?1:0}"/>`,s+=` \
 <c:showVertBorder val="${e.opts.showDataTableVertBorder?1:0}"/>`,s+=`  <c:showOutline    val="${e.opts.showDataTableOutline?1:0}"/>`,s+=`  <c:showKeys       va\
l="${e.opts.showDataTableKeys?1:0}"/>`,s+="  <c:spPr>",s+="    <a:noFill/>",s+='    <a:ln w="9525" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr va\
l="tx1"><a:lumMod val="15000"/><a:lumOff val="85000"/></a:schemeClr></a:solidFill><a:round/></a:ln>',s+="    <a:effectLst/>",s+="  </c:spPr>",s+="  <c:txPr>",s+=
'   <a:bodyPr rot="0" spcFirstLastPara="1" vertOverflow="ellipsis" vert="horz" wrap="square" anchor="ctr" anchorCtr="1"/>',s+="   <a:lstStyle/>",s+="   <a:p>",s+=
'     <a:pPr rtl="0">',s+=`       <a:defRPr sz="${Math.round((e.opts.dataTableFontSize||Pe)*100)}" b="0" i="0" u="none" strike="noStrike" kern="1200" baseline="\
0">`,s+='         <a:solidFill><a:schemeClr val="tx1"><a:lumMod val="65000"/><a:lumOff val="35000"/></a:schemeClr></a:solidFill>',s+='         <a:latin typeface\
="+mn-lt"/>',s+='         <a:ea typeface="+mn-ea"/>',s+='         <a:cs typeface="+mn-cs"/>',s+="       </a:defRPr>",s+="     </a:pPr>",s+='    <a:endParaRPr la\
ng="en-US"/>',s+="   </a:p>",s+=" </c:txPr>",s+="</c:dTable>"),s+="  <c:spPr>",s+=!((r=e.opts.plotArea.fill)===null||r===void 0)&&r.color?Fe(e.opts.plotArea.fill):
"<a:noFill/>",s+=e.opts.plotArea.border?`<a:ln w="${R(e.opts.plotArea.border.pt)}" cap="flat">${Fe(e.opts.plotArea.border.color)}</a:ln>`:"<a:ln><a:noFill/></a:\
ln>",s+="    <a:effectLst/>",s+="  </c:spPr>",s+="</c:plotArea>",e.opts.showLegend&&(s+="<c:legend>",s+='<c:legendPos val="'+e.opts.legendPos+'"/>',s+='<c:overl\
ay val="0"/>',(e.opts.legendFontFace||e.opts.legendFontSize||e.opts.legendColor)&&(s+="<c:txPr>",s+="  <a:bodyPr/>",s+="  <a:lstStyle/>",s+="  <a:p>",s+="    <a\
:pPr>",s+=e.opts.legendFontSize?`<a:defRPr sz="${Math.round(Number(e.opts.legendFontSize)*100)}">`:"<a:defRPr>",e.opts.legendColor&&(s+=Fe(e.opts.legendColor)),
e.opts.legendFontFace&&(s+='<a:latin typeface="'+e.opts.legendFontFace+'"/>'),e.opts.legendFontFace&&(s+='<a:cs    typeface="'+e.opts.legendFontFace+'"/>'),s+="\
      </a:defRPr>",s+="    </a:pPr>",s+='    <a:endParaRPr lang="en-US"/>',s+="  </a:p>",s+="</c:txPr>"),s+="</c:legend>"),s+='  <c:plotVisOnly val="1"/>',s+=' \
 <c:dispBlanksAs val="'+e.opts.displayBlanksAs+'"/>',e.opts._type===w.SCATTER&&(s+='<c:showDLblsOverMax val="1"/>'),s+="</c:chart>",s+="<c:spPr>",s+=!((i=e.opts.
chartArea.fill)===null||i===void 0)&&i.color?Fe(e.opts.chartArea.fill):"<a:noFill/>",s+=e.opts.chartArea.border?`<a:ln w="${R(e.opts.chartArea.border.pt)}" cap=\
"flat">${Fe(e.opts.chartArea.border.color)}</a:ln>`:"<a:ln><a:noFill/></a:ln>",s+="  <a:effectLst/>",s+="</c:spPr>",s+='<c:externalData r:id="rId1"><c:autoUpdat\
e val="0"/></c:externalData>',s+="</c:chartSpace>",s}function Nf(e,t,a,r,i,s){let l=-1,A=1,c=null,n="";switch(e){case w.AREA:case w.BAR:case w.BAR3D:case w.LINE:case w.
RADAR:n+=`<c:${e}Chart>`,e===w.AREA&&a.barGrouping==="stacked"&&(n+='<c:grouping val="'+a.barGrouping+'"/>'),(e===w.BAR||e===w.BAR3D)&&(n+='<c:barDir val="'+a.barDir+
'"/>',n+='<c:grouping val="'+(a.barGrouping||"clustered")+'"/>'),e===w.RADAR&&(n+='<c:radarStyle val="'+a.radarStyle+'"/>'),n+='<c:varyColors val="0"/>',t.forEach(
o=>{var f;l++,n+="<c:ser>",n+=`  <c:idx val="${o._dataIndex}"/><c:order val="${o._dataIndex}"/>`,n+="  <c:tx>",n+="    <c:strRef>",n+="      <c:f>Sheet1!$"+W(o.
_dataIndex+o.labels.length+1)+"$1</c:f>",n+='      <c:strCache><c:ptCount val="1"/><c:pt idx="0"><c:v>'+T(o.name)+"</c:v></c:pt></c:strCache>",n+="    </c:strRe\
f>",n+="  </c:tx>";let d=a.chartColors?a.chartColors[l%a.chartColors.length]:null;n+="  <c:spPr>",d==="transparent"?n+="<a:noFill/>":a.chartColorsOpacity?n+="<a\
:solidFill>"+U(d,`<a:alpha val="${Math.round(a.chartColorsOpacity*1e3)}"/>`)+"</a:solidFill>":n+="<a:solidFill>"+U(d)+"</a:solidFill>",e===w.LINE||e===w.RADAR?a.
lineSize===0?n+="<a:ln><a:noFill/></a:ln>":(n+=`<a:ln w="${R(a.lineSize)}" cap="${_i(a.lineCap)}"><a:solidFill>${U(d)}</a:solidFill>`,n+='<a:prstDash val="'+(a.
lineDash||"solid")+'"/><a:round/></a:ln>'):a.dataBorder&&(n+=`<a:ln w="${R(a.dataBorder.pt)}" cap="${_i(a.lineCap)}"><a:solidFill>${U(a.dataBorder.color)}</a:so\
lidFill><a:prstDash val="solid"/><a:round/></a:ln>`),n+=Xt(a.shadow,Ot),n+="  </c:spPr>",n+='  <c:invertIfNegative val="0"/>',e!==w.RADAR&&(n+="<c:dLbls>",n+=`<\
c:numFmt formatCode="${T(a.dataLabelFormatCode)||"General"}" sourceLinked="0"/>`,a.dataLabelBkgrdColors&&(n+=`<c:spPr><a:solidFill>${U(d)}</a:solidFill></c:spPr\
>`),n+="<c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr>",n+=`<a:defRPr b="${a.dataLabelFontBold?1:0}" i="${a.dataLabelFontItalic?1:0}" strike="noStrike" sz="${Math.
round((a.dataLabelFontSize||Pe)*100)}" u="none">`,n+=`<a:solidFill>${U(a.dataLabelColor||ye)}</a:solidFill>`,n+=`<a:latin typeface="${a.dataLabelFontFace||"Aria\
l"}"/>`,n+="</a:defRPr></a:pPr></a:p></c:txPr>",a.dataLabelPosition&&(n+=`<c:dLblPos val="${a.dataLabelPosition}"/>`),n+='<c:showLegendKey val="0"/>',n+=`<c:sho\
wVal val="${a.showValue?"1":"0"}"/>`,n+=`<c:showCatName val="0"/><c:showSerName val="${a.showSerName?"1":"0"}"/><c:showPercent val="0"/><c:showBubbleSize val="0\
"/>`,n+=`<c:showLeaderLines val="${a.showLeaderLines?"1":"0"}"/>`,n+="</c:dLbls>"),(e===w.LINE||e===w.RADAR)&&(n+="<c:marker>",n+='  <c:symbol val="'+a.lineDataSymbol+
'"/>',a.lineDataSymbolSize&&(n+=`<c:size val="${a.lineDataSymbolSize}"/>`),n+="  <c:spPr>",n+=`    <a:solidFill>${U(a.chartColors[o._dataIndex+1>a.chartColors.length?
Math.floor(Math.random()*a.chartColors.length):o._dataIndex])}</a:solidFill>`,n+=`    <a:ln w="${a.lineDataSymbolLineSize}" cap="flat"><a:solidFill>${U(a.lineDataSymbolLineColor||
d)}</a:solidFill><a:prstDash val="solid"/><a:round/></a:ln>`,n+="    <a:effectLst/>",n+="  </c:spPr>",n+="</c:marker>"),(e===w.BAR||e===w.BAR3D)&&t.length===1&&
(a.chartColors&&a.chartColors!==yr&&a.chartColors.length>1||!((f=a.invertedColors)===null||f===void 0)&&f.length)&&o.values.forEach((h,u)=>{let p=h<0?a.invertedColors||
a.chartColors||yr:a.chartColors||[];n+="  <c:dPt>",n+=`    <c:idx val="${u}"/>`,n+='      <c:invertIfNegative val="0"/>',n+='    <c:bubble3D val="0"/>',n+="    \
<c:spPr>",a.lineSize===0?n+="<a:ln><a:noFill/></a:ln>":e===w.BAR?(n+="<a:solidFill>",n+='  <a:srgbClr val="'+p[u%p.length]+'"/>',n+="</a:solidFill>"):(n+="<a:ln\
>",n+="  <a:solidFill>",n+='   <a:srgbClr val="'+p[u%p.length]+'"/>',n+="  </a:solidFill>",n+="</a:ln>"),n+=Xt(a.shadow,Ot),n+="    </c:spPr>",n+="  </c:dPt>"}),
n+="<c:cat>",a.catLabelFormatCode?(n+="  <c:numRef>",n+=`    <c:f>Sheet1!$A$2:$A$${o.labels[0].length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:formatCode>"+
(a.catLabelFormatCode||"General")+"</c:formatCode>",n+=`      <c:ptCount val="${o.labels[0].length}"/>`,o.labels[0].forEach((h,u)=>n+=`<c:pt idx="${u}"><c:v>${T(
h)}</c:v></c:pt>`),n+="    </c:numCache>",n+="  </c:numRef>"):(n+="  <c:multiLvlStrRef>",n+=`    <c:f>Sheet1!$A$2:$${W(o.labels.length)}$${o.labels[0].length+1}\
</c:f>`,n+="    <c:multiLvlStrCache>",n+=`      <c:ptCount val="${o.labels[0].length}"/>`,o.labels.forEach(h=>{n+="<c:lvl>",h.forEach((u,p)=>n+=`<c:pt idx="${p}\
"><c:v>${T(u)}</c:v></c:pt>`),n+="</c:lvl>"}),n+="    </c:multiLvlStrCache>",n+="  </c:multiLvlStrRef>"),n+="</c:cat>",n+="<c:val>",n+="  <c:numRef>",n+=`<c:f>S\
heet1!$${W(o._dataIndex+o.labels.length+1)}$2:$${W(o._dataIndex+o.labels.length+1)}$${o.labels[0].length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:formatCode\
>"+(a.valLabelFormatCode||a.dataTableFormatCode||"General")+"</c:formatCode>",n+=`      <c:ptCount val="${o.labels[0].length}"/>`,o.values.forEach((h,u)=>n+=`<c\
:pt idx="${u}"><c:v>${h||h===0?h:""}</c:v></c:pt>`),n+="    </c:numCache>",n+="  </c:numRef>",n+="</c:val>",e===w.LINE&&(n+='<c:smooth val="'+(a.lineSmooth?"1":
"0")+'"/>'),n+="</c:ser>"}),n+="  <c:dLbls>",n+=`    <c:numFmt formatCode="${T(a.dataLabelFormatCode)||"General"}" sourceLinked="0"/>`,n+="    <c:txPr>",n+="   \
   <a:bodyPr/>",n+="      <a:lstStyle/>",n+="      <a:p><a:pPr>",n+=`        <a:defRPr b="${a.dataLabelFontBold?1:0}" i="${a.dataLabelFontItalic?1:0}" strike="n\
oStrike" sz="${Math.round((a.dataLabelFontSize||Pe)*100)}" u="none">`,n+="          <a:solidFill>"+U(a.dataLabelColor||ye)+"</a:solidFill>",n+='          <a:lat\
in typeface="'+(a.dataLabelFontFace||"Arial")+'"/>',n+="        </a:defRPr>",n+="      </a:pPr></a:p>",n+="    </c:txPr>",a.dataLabelPosition&&(n+=' <c:dLblPos \
val="'+a.dataLabelPosition+'"/>'),n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal val="'+(a.showValue?"1":"0")+'"/>',n+='    <c:showCatName val="0"/>',n+=
'    <c:showSerName val="'+(a.showSerName?"1":"0")+'"/>',n+='    <c:showPercent val="0"/>',n+='    <c:showBubbleSize val="0"/>',n+=`    <c:showLeaderLines val="${a.
showLeaderLines?"1":"0"}"/>`,n+="  </c:dLbls>",e===w.BAR?(n+=`  <c:gapWidth val="${a.barGapWidthPct}"/>`,n+=`  <c:overlap val="${(a.barGrouping||"").includes("t\
acked")?100:a.barOverlapPct?a.barOverlapPct:0}"/>`):e===w.BAR3D?(n+=`  <c:gapWidth val="${a.barGapWidthPct}"/>`,n+=`  <c:gapDepth val="${a.barGapDepthPct}"/>`,n+=
'  <c:shape val="'+a.bar3DShape+'"/>'):e===w.LINE&&(n+='  <c:marker val="1"/>'),n+=`<c:axId val="${i}"/><c:axId val="${r}"/><c:axId val="${Pf}"/>`,n+=`</c:${e}C\
hart>`;break;case w.SCATTER:n+="<c:"+e+"Chart>",n+='<c:scatterStyle val="lineMarker"/>',n+='<c:varyColors val="0"/>',l=-1,t.filter((o,f)=>f>0).forEach((o,f)=>{l++,
n+="<c:ser>",n+=`  <c:idx val="${f}"/>`,n+=`  <c:order val="${f}"/>`,n+="  <c:tx>",n+="    <c:strRef>",n+=`      <c:f>Sheet1!$${W(f+2)}$1</c:f>`,n+='      <c:st\
rCache><c:ptCount val="1"/><c:pt idx="0"><c:v>'+T(o.name)+"</c:v></c:pt></c:strCache>",n+="    </c:strRef>",n+="  </c:tx>",n+="  <c:spPr>";{let d=a.chartColors[l%
a.chartColors.length];d==="transparent"?n+="<a:noFill/>":a.chartColorsOpacity?n+="<a:solidFill>"+U(d,'<a:alpha val="'+Math.round(a.chartColorsOpacity*1e3).toString()+
'"/>')+"</a:solidFill>":n+="<a:solidFill>"+U(d)+"</a:solidFill>",a.lineSize===0?n+="<a:ln><a:noFill/></a:ln>":(n+=`<a:ln w="${R(a.lineSize)}" cap="${_i(a.lineCap)}\
"><a:solidFill>${U(d)}</a:solidFill>`,n+=`<a:prstDash val="${a.lineDash||"solid"}"/><a:round/></a:ln>`),n+=Xt(a.shadow,Ot)}if(n+="  </c:spPr>",n+="<c:marker>",n+=
'  <c:symbol val="'+a.lineDataSymbol+'"/>',a.lineDataSymbolSize&&(n+=`<c:size val="${a.lineDataSymbolSize}"/>`),n+="<c:spPr>",n+=`<a:solidFill>${U(a.chartColors[f+
1>a.chartColors.length?Math.floor(Math.random()*a.chartColors.length):f])}</a:solidFill>`,n+=`<a:ln w="${a.lineDataSymbolLineSize}" cap="flat"><a:solidFill>${U(
a.lineDataSymbolLineColor||a.chartColors[l%a.chartColors.length])}</a:solidFill><a:prstDash val="solid"/><a:round/></a:ln>`,n+="<a:effectLst/>",n+="</c:spPr>",n+=
"</c:marker>",a.showLabel){let d=Ci("-xxxx-xxxx-xxxx-xxxxxxxxxxxx");o.labels[0]&&(a.dataLabelFormatScatter==="custom"||a.dataLabelFormatScatter==="customXY")&&(n+=
"<c:dLbls>",o.labels[0].forEach((h,u)=>{(a.dataLabelFormatScatter==="custom"||a.dataLabelFormatScatter==="customXY")&&(n+="  <c:dLbl>",n+=`    <c:idx val="${u}"\
/>`,n+="    <c:tx>",n+="      <c:rich>",n+="            <a:bodyPr>",n+="                <a:spAutoFit/>",n+="            </a:bodyPr>",n+="            <a:lstStyle\
/>",n+="            <a:p>",n+="                <a:pPr>",n+="                    <a:defRPr/>",n+="                </a:pPr>",n+="              <a:r>",n+='        \
            <a:rPr lang="'+(a.lang||"en-US")+'" dirty="0"/>',n+="                    <a:t>"+T(h)+"</a:t>",n+="              </a:r>",a.dataLabelFormatScatter==="\
customXY"&&!/^ *$/.test(h)&&(n+="              <a:r>",n+='                  <a:rPr lang="'+(a.lang||"en-US")+'" baseline="0" dirty="0"/>',n+="                  \
<a:t> (</a:t>",n+="              </a:r>",n+='              <a:fld id="{'+Ci("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx")+'}" type="XVALUE">',n+='                  <a\
:rPr lang="'+(a.lang||"en-US")+'" baseline="0"/>',n+="                  <a:pPr>",n+="                      <a:defRPr/>",n+="                  </a:pPr>",n+="    \
              <a:t>["+T(o.name)+"</a:t>",n+="              </a:fld>",n+="              <a:r>",n+='                  <a:rPr lang="'+(a.lang||"en-US")+'" baseline\
="0" dirty="0"/>',n+="                  <a:t>, </a:t>",n+="              </a:r>",n+='              <a:fld id="{'+Ci("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx")+'}" \
type="YVALUE">',n+='                  <a:rPr lang="'+(a.lang||"en-US")+'" baseline="0"/>',n+="                  <a:pPr>",n+="                      <a:defRPr/>",
n+="                  </a:pPr>",n+="                  <a:t>["+T(o.name)+"]</a:t>",n+="              </a:fld>",n+="              <a:r>",n+='                  <a:\
rPr lang="'+(a.lang||"en-US")+'" baseline="0" dirty="0"/>',n+="                  <a:t>)</a:t>",n+="              </a:r>",n+='              <a:endParaRPr lang="'+
(a.lang||"en-US")+'" dirty="0"/>'),n+="            </a:p>",n+="      </c:rich>",n+="    </c:tx>",n+="    <c:spPr>",n+="        <a:noFill/>",n+="        <a:ln>",
n+="            <a:noFill/>",n+="        </a:ln>",n+="        <a:effectLst/>",n+="    </c:spPr>",a.dataLabelPosition&&(n+=' <c:dLblPos val="'+a.dataLabelPosition+
'"/>'),n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal val="0"/>',n+='    <c:showCatName val="0"/>',n+='    <c:showSerName val="0"/>',n+='    <c:showPerc\
ent val="0"/>',n+='    <c:showBubbleSize val="0"/>',n+='       <c:showLeaderLines val="1"/>',n+="    <c:extLst>",n+='      <c:ext uri="{CE6537A1-D6FC-4f65-9D91-\
7224C49458BB}" xmlns:c15="http://schemas.microsoft.com/office/drawing/2012/chart"/>',n+='      <c:ext uri="{C3380CC4-5D6E-409C-BE32-E72D297353CC}" xmlns:c16="ht\
tp://schemas.microsoft.com/office/drawing/2014/chart">',n+=`            <c16:uniqueId val="{${"00000000".substring(0,8-(u+1).toString().length).toString()}${u+1}${d}\
}"/>`,n+="      </c:ext>",n+="        </c:extLst>",n+="</c:dLbl>")}),n+="</c:dLbls>"),a.dataLabelFormatScatter==="XY"&&(n+="<c:dLbls>",n+="    <c:spPr>",n+="   \
     <a:noFill/>",n+="        <a:ln>",n+="            <a:noFill/>",n+="        </a:ln>",n+="          <a:effectLst/>",n+="    </c:spPr>",n+="    <c:txPr>",n+=" \
       <a:bodyPr>",n+="            <a:spAutoFit/>",n+="        </a:bodyPr>",n+="        <a:lstStyle/>",n+="        <a:p>",n+="            <a:pPr>",n+="         \
       <a:defRPr/>",n+="            </a:pPr>",n+='            <a:endParaRPr lang="en-US"/>',n+="        </a:p>",n+="    </c:txPr>",a.dataLabelPosition&&(n+=' <c\
:dLblPos val="'+a.dataLabelPosition+'"/>'),n+='    <c:showLegendKey val="0"/>',n+=` <c:showVal val="${a.showLabel?"1":"0"}"/>`,n+=` <c:showCatName val="${a.showLabel?
"1":"0"}"/>`,n+=` <c:showSerName val="${a.showSerName?"1":"0"}"/>`,n+='    <c:showPercent val="0"/>',n+='    <c:showBubbleSize val="0"/>',n+="    <c:extLst>",n+=
'        <c:ext uri="{CE6537A1-D6FC-4f65-9D91-7224C49458BB}" xmlns:c15="http://schemas.microsoft.com/office/drawing/2012/chart">',n+='            <c15:showLeade\
rLines val="1"/>',n+="        </c:ext>",n+="    </c:extLst>",n+="</c:dLbls>")}t.length===1&&a.chartColors!==yr&&o.values.forEach((d,h)=>{let u=d<0?a.invertedColors||
a.chartColors||yr:a.chartColors||[];n+="  <c:dPt>",n+=`    <c:idx val="${h}"/>`,n+='      <c:invertIfNegative val="0"/>',n+='    <c:bubble3D val="0"/>',n+="    \
<c:spPr>",a.lineSize===0?n+="<a:ln><a:noFill/></a:ln>":(n+="<a:solidFill>",n+=' <a:srgbClr val="'+u[h%u.length]+'"/>',n+="</a:solidFill>"),n+=Xt(a.shadow,Ot),n+=
"    </c:spPr>",n+="  </c:dPt>"}),n+="<c:xVal>",n+="  <c:numRef>",n+=`    <c:f>Sheet1!$A$2:$A$${t[0].values.length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:\
formatCode>General</c:formatCode>",n+=`      <c:ptCount val="${t[0].values.length}"/>`,t[0].values.forEach((d,h)=>{n+=`<c:pt idx="${h}"><c:v>${d||d===0?d:""}</c\
:v></c:pt>`}),n+="    </c:numCache>",n+="  </c:numRef>",n+="</c:xVal>",n+="<c:yVal>",n+="  <c:numRef>",n+=`    <c:f>Sheet1!$${W(f+2)}$2:$${W(f+2)}$${t[0].values.
length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:formatCode>General</c:formatCode>",n+=`      <c:ptCount val="${t[0].values.length}"/>`,t[0].values.forEach((d,h)=>{
n+=`<c:pt idx="${h}"><c:v>${o.values[h]||o.values[h]===0?o.values[h]:""}</c:v></c:pt>`}),n+="    </c:numCache>",n+="  </c:numRef>",n+="</c:yVal>",n+='<c:smooth \
val="'+(a.lineSmooth?"1":"0")+'"/>',n+="</c:ser>"}),n+="  <c:dLbls>",n+=`    <c:numFmt formatCode="${T(a.dataLabelFormatCode)||"General"}" sourceLinked="0"/>`,n+=
"    <c:txPr>",n+="      <a:bodyPr/>",n+="      <a:lstStyle/>",n+="      <a:p><a:pPr>",n+=`        <a:defRPr b="${a.dataLabelFontBold?"1":"0"}" i="${a.dataLabelFontItalic?
"1":"0"}" strike="noStrike" sz="${Math.round((a.dataLabelFontSize||Pe)*100)}" u="none">`,n+="          <a:solidFill>"+U(a.dataLabelColor||ye)+"</a:solidFill>",n+=
'          <a:latin typeface="'+(a.dataLabelFontFace||"Arial")+'"/>',n+="        </a:defRPr>",n+="      </a:pPr></a:p>",n+="    </c:txPr>",a.dataLabelPosition&&
(n+=' <c:dLblPos val="'+a.dataLabelPosition+'"/>'),n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal val="'+(a.showValue?"1":"0")+'"/>',n+='    <c:showCatN\
ame val="0"/>',n+='    <c:showSerName val="'+(a.showSerName?"1":"0")+'"/>',n+='    <c:showPercent val="0"/>',n+='    <c:showBubbleSize val="0"/>',n+="  </c:dLbl\
s>",n+=`<c:axId val="${i}"/><c:axId val="${r}"/>`,n+="</c:"+e+"Chart>";break;case w.BUBBLE:case w.BUBBLE3D:n+="<c:bubbleChart>",n+='<c:varyColors val="0"/>',l=-1,
t.filter((o,f)=>f>0).forEach((o,f)=>{l++,n+="<c:ser>",n+=`  <c:idx val="${f}"/>`,n+=`  <c:order val="${f}"/>`,n+="  <c:tx>",n+="    <c:strRef>",n+="      <c:f>S\
heet1!$"+W(A+1)+"$1</c:f>",n+='      <c:strCache><c:ptCount val="1"/><c:pt idx="0"><c:v>'+T(o.name)+"</c:v></c:pt></c:strCache>",n+="    </c:strRef>",n+="  </c:\
tx>";{n+="<c:spPr>";let d=a.chartColors[l%a.chartColors.length];d==="transparent"?n+="<a:noFill/>":a.chartColorsOpacity?n+=`<a:solidFill>${U(d,'<a:alpha val="'+
Math.round(a.chartColorsOpacity*1e3).toString()+'"/>')}</a:solidFill>`:n+="<a:solidFill>"+U(d)+"</a:solidFill>",a.lineSize===0?n+="<a:ln><a:noFill/></a:ln>":a.dataBorder?
n+=`<a:ln w="${R(a.dataBorder.pt)}" cap="flat"><a:solidFill>${U(a.dataBorder.color)}</a:solidFill><a:prstDash val="solid"/><a:round/></a:ln>`:(n+=`<a:ln w="${R(
a.lineSize)}" cap="flat"><a:solidFill>${U(d)}</a:solidFill>`,n+=`<a:prstDash val="${a.lineDash||"solid"}"/><a:round/></a:ln>`),n+=Xt(a.shadow,Ot),n+="</c:spPr>"}
n+="<c:xVal>",n+="  <c:numRef>",n+=`    <c:f>Sheet1!$A$2:$A$${t[0].values.length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:formatCode>General</c:formatCode>",
n+=`      <c:ptCount val="${t[0].values.length}"/>`,t[0].values.forEach((d,h)=>{n+=`<c:pt idx="${h}"><c:v>${d||d===0?d:""}</c:v></c:pt>`}),n+="    </c:numCache>",
n+="  </c:numRef>",n+="</c:xVal>",n+="<c:yVal>",n+="  <c:numRef>",n+=`<c:f>Sheet1!$${W(A+1)}$2:$${W(A+1)}$${t[0].values.length+1}</c:f>`,A++,n+="    <c:numCache\
>",n+="      <c:formatCode>General</c:formatCode>",n+=`      <c:ptCount val="${t[0].values.length}"/>`,t[0].values.forEach((d,h)=>{n+=`<c:pt idx="${h}"><c:v>${o.
values[h]||o.values[h]===0?o.values[h]:""}</c:v></c:pt>`}),n+="    </c:numCache>",n+="  </c:numRef>",n+="</c:yVal>",n+="  <c:bubbleSize>",n+="    <c:numRef>",n+=
`<c:f>Sheet1!$${W(A+1)}$2:$${W(A+1)}$${o.sizes.length+1}</c:f>`,A++,n+="      <c:numCache>",n+="        <c:formatCode>General</c:formatCode>",n+=`           <c:\
ptCount val="${o.sizes.length}"/>`,o.sizes.forEach((d,h)=>{n+=`<c:pt idx="${h}"><c:v>${d||""}</c:v></c:pt>`}),n+="      </c:numCache>",n+="    </c:numRef>",n+="\
  </c:bubbleSize>",n+='  <c:bubble3D val="'+(e===w.BUBBLE3D?"1":"0")+'"/>',n+="</c:ser>"}),n+="<c:dLbls>",n+=`<c:numFmt formatCode="${T(a.dataLabelFormatCode)||
"General"}" sourceLinked="0"/>`,n+="<c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr>",n+=`<a:defRPr b="${a.dataLabelFontBold?1:0}" i="${a.dataLabelFontItalic?1:0}" \
strike="noStrike" sz="${Math.round(Math.round(a.dataLabelFontSize||Pe)*100)}" u="none">`,n+=`<a:solidFill>${U(a.dataLabelColor||ye)}</a:solidFill>`,n+=`<a:latin\
 typeface="${a.dataLabelFontFace||"Arial"}"/>`,n+="</a:defRPr></a:pPr></a:p></c:txPr>",a.dataLabelPosition&&(n+=`<c:dLblPos val="${a.dataLabelPosition}"/>`),n+=
'<c:showLegendKey val="0"/>',n+=`<c:showVal val="${a.showValue?"1":"0"}"/>`,n+=`<c:showCatName val="0"/><c:showSerName val="${a.showSerName?"1":"0"}"/><c:showPe\
rcent val="0"/><c:showBubbleSize val="0"/>`,n+="<c:extLst>",n+='  <c:ext uri="{CE6537A1-D6FC-4f65-9D91-7224C49458BB}" xmlns:c15="http://schemas.microsoft.com/of\
fice/drawing/2012/chart">',n+='    <c15:showLeaderLines val="'+(a.showLeaderLines?"1":"0")+'"/>',n+="  </c:ext>",n+="</c:extLst>",n+="</c:dLbls>",n+=`<c:axId va\
l="${i}"/><c:axId val="${r}"/>`,n+="</c:bubbleChart>";break;case w.DOUGHNUT:case w.PIE:c=t[0],n+="<c:"+e+"Chart>",n+='  <c:varyColors val="1"/>',n+="<c:ser>",n+=
'  <c:idx val="0"/>',n+='  <c:order val="0"/>',n+="  <c:tx>",n+="    <c:strRef>",n+="      <c:f>Sheet1!$B$1</c:f>",n+="      <c:strCache>",n+='        <c:ptCoun\
t val="1"/>',n+='        <c:pt idx="0"><c:v>'+T(c.name)+"</c:v></c:pt>",n+="      </c:strCache>",n+="    </c:strRef>",n+="  </c:tx>",n+="  <c:spPr>",n+='    <a:\
solidFill><a:schemeClr val="accent1"/></a:solidFill>',n+='    <a:ln w="9525" cap="flat"><a:solidFill><a:srgbClr val="F9F9F9"/></a:solidFill><a:prstDash val="sol\
id"/><a:round/></a:ln>',a.dataNoEffects?n+="<a:effectLst/>":n+=Xt(a.shadow,Ot),n+="  </c:spPr>",c.labels[0].forEach((o,f)=>{n+="<c:dPt>",n+=` <c:idx val="${f}"/\
>`,n+=' <c:bubble3D val="0"/>',n+=" <c:spPr>",n+=`<a:solidFill>${U(a.chartColors[f+1>a.chartColors.length?Math.floor(Math.random()*a.chartColors.length):f])}</a\
:solidFill>`,a.dataBorder&&(n+=`<a:ln w="${R(a.dataBorder.pt)}" cap="flat"><a:solidFill>${U(a.dataBorder.color)}</a:solidFill><a:prstDash val="solid"/><a:round/\
></a:ln>`),n+=Xt(a.shadow,Ot),n+="  </c:spPr>",n+="</c:dPt>"}),n+="<c:dLbls>",c.labels[0].forEach((o,f)=>{n+="<c:dLbl>",n+=` <c:idx val="${f}"/>`,n+=`  <c:numFm\
t formatCode="${T(a.dataLabelFormatCode)||"General"}" sourceLinked="0"/>`,n+="  <c:spPr/><c:txPr>",n+="   <a:bodyPr/><a:lstStyle/>",n+="   <a:p><a:pPr>",n+=`   \
<a:defRPr sz="${Math.round((a.dataLabelFontSize||Pe)*100)}" b="${a.dataLabelFontBold?1:0}" i="${a.dataLabelFontItalic?1:0}" u="none" strike="noStrike">`,n+="   \
 <a:solidFill>"+U(a.dataLabelColor||ye)+"</a:solidFill>",n+=`    <a:latin typeface="${a.dataLabelFontFace||"Arial"}"/>`,n+="   </a:defRPr>",n+="      </a:pPr></\
a:p>",n+="    </c:txPr>",e===w.PIE&&a.dataLabelPosition&&(n+=`<c:dLblPos val="${a.dataLabelPosition}"/>`),n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal\
 val="'+(a.showValue?"1":"0")+'"/>',n+='    <c:showCatName val="'+(a.showLabel?"1":"0")+'"/>',n+='    <c:showSerName val="'+(a.showSerName?"1":"0")+'"/>',n+='  \
  <c:showPercent val="'+(a.showPercent?"1":"0")+'"/>',n+='    <c:showBubbleSize val="0"/>',n+="  </c:dLbl>"}),n+=` <c:numFmt formatCode="${T(a.dataLabelFormatCode)||
"General"}" sourceLinked="0"/>`,n+="    <c:txPr>",n+="      <a:bodyPr/>",n+="      <a:lstStyle/>",n+="      <a:p>",n+="        <a:pPr>",n+=`          <a:defRPr \
sz="1800" b="${a.dataLabelFontBold?"1":"0"}" i="${a.dataLabelFontItalic?"1":"0"}" u="none" strike="noStrike">`,n+='            <a:solidFill><a:srgbClr val="0000\
00"/></a:solidFill><a:latin typeface="Arial"/>',n+="          </a:defRPr>",n+="        </a:pPr>",n+="      </a:p>",n+="    </c:txPr>",n+=e===w.PIE?'<c:dLblPos v\
al="ctr"/>':"",n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal val="0"/>',n+='    <c:showCatName val="1"/>',n+='    <c:showSerName val="0"/>',n+='    <c:\
showPercent val="1"/>',n+='    <c:showBubbleSize val="0"/>',n+=` <c:showLeaderLines val="${a.showLeaderLines?"1":"0"}"/>`,n+="</c:dLbls>",n+="<c:cat>",n+="  <c:\
strRef>",n+=`    <c:f>Sheet1!$A$2:$A$${c.labels[0].length+1}</c:f>`,n+="    <c:strCache>",n+=`         <c:ptCount val="${c.labels[0].length}"/>`,c.labels[0].forEach(
(o,f)=>{n+=`<c:pt idx="${f}"><c:v>${T(o)}</c:v></c:pt>`}),n+="    </c:strCache>",n+="  </c:strRef>",n+="</c:cat>",n+="  <c:val>",n+="    <c:numRef>",n+=`      <\
c:f>Sheet1!$B$2:$B$${c.labels[0].length+1}</c:f>`,n+="      <c:numCache>",n+=`           <c:ptCount val="${c.labels[0].length}"/>`,c.values.forEach((o,f)=>{n+=`\
<c:pt idx="${f}"><c:v>${o||o===0?o:""}</c:v></c:pt>`}),n+="      </c:numCache>",n+="    </c:numRef>",n+="  </c:val>",n+="  </c:ser>",n+=`  <c:firstSliceAng val=\
"${a.firstSliceAng?Math.round(a.firstSliceAng):0}"/>`,e===w.DOUGHNUT&&(n+=`<c:holeSize val="${typeof a.holeSize=="number"?a.holeSize:"50"}"/>`),n+="</c:"+e+"Cha\
rt>";break;default:n+="";break}return n}function To(e,t,a){let r="";return e._type===w.SCATTER||e._type===w.BUBBLE||e._type===w.BUBBLE3D?r+="<c:valAx>":r+="<c:"+
(e.catLabelFormatCode?"dateAx":"catAx")+">",r+='  <c:axId val="'+t+'"/>',r+="  <c:scaling>",r+='<c:orientation val="'+(e.catAxisOrientation||(e.barDir==="col","\
minMax"))+'"/>',(e.catAxisMaxVal||e.catAxisMaxVal===0)&&(r+=`<c:max val="${e.catAxisMaxVal}"/>`),(e.catAxisMinVal||e.catAxisMinVal===0)&&(r+=`<c:min val="${e.catAxisMinVal}\
"/>`),r+="</c:scaling>",r+='  <c:delete val="'+(e.catAxisHidden?"1":"0")+'"/>',r+='  <c:axPos val="'+(e.barDir==="col"?"b":"l")+'"/>',r+=e.catGridLine.style!=="\
none"?Vo(e.catGridLine):"",e.showCatAxisTitle&&(r+=Fi({color:e.catAxisTitleColor,fontFace:e.catAxisTitleFontFace,fontSize:e.catAxisTitleFontSize,titleRotate:e.catAxisTitleRotate,
title:e.catAxisTitle||"Axis Title"})),e._type===w.SCATTER||e._type===w.BUBBLE||e._type===w.BUBBLE3D?r+='  <c:numFmt formatCode="'+(e.valAxisLabelFormatCode?T(e.
valAxisLabelFormatCode):"General")+'" sourceLinked="1"/>':r+='  <c:numFmt formatCode="'+(T(e.catLabelFormatCode)||"General")+'" sourceLinked="1"/>',e._type===w.
SCATTER?(r+='  <c:majorTickMark val="none"/>',r+='  <c:minorTickMark val="none"/>',r+='  <c:tickLblPos val="nextTo"/>'):(r+='  <c:majorTickMark val="'+(e.catAxisMajorTickMark||
"out")+'"/>',r+='  <c:minorTickMark val="'+(e.catAxisMinorTickMark||"none")+'"/>',r+='  <c:tickLblPos val="'+(e.catAxisLabelPos||(e.barDir==="col"?"low":"nextTo"))+
'"/>'),r+="  <c:spPr>",r+=`    <a:ln w="${e.catAxisLineSize?R(e.catAxisLineSize):Cr}" cap="flat">`,r+=e.catAxisLineShow?"<a:solidFill>"+U(e.catAxisLineColor||Wt.
color)+"</a:solidFill>":"<a:noFill/>",r+='      <a:prstDash val="'+(e.catAxisLineStyle||"solid")+'"/>',r+="      <a:round/>",r+="    </a:ln>",r+="  </c:spPr>",r+=
"  <c:txPr>",e.catAxisLabelRotate?r+=`<a:bodyPr rot="${Gt(e.catAxisLabelRotate)}"/>`:r+="<a:bodyPr/>",r+="    <a:lstStyle/>",r+="    <a:p>",r+="    <a:pPr>",r+=
`      <a:defRPr sz="${Math.round((e.catAxisLabelFontSize||Pe)*100)}" b="${e.catAxisLabelFontBold?1:0}" i="${e.catAxisLabelFontItalic?1:0}" u="none" strike="noS\
trike">`,r+="      <a:solidFill>"+U(e.catAxisLabelColor||ye)+"</a:solidFill>",r+='      <a:latin typeface="'+(e.catAxisLabelFontFace||"Arial")+'"/>',r+="   </a:\
defRPr>",r+="  </a:pPr>",r+='  <a:endParaRPr lang="'+(e.lang||"en-US")+'"/>',r+="  </a:p>",r+=" </c:txPr>",r+=' <c:crossAx val="'+a+'"/>',r+=` <c:${typeof e.valAxisCrossesAt==
"number"?"crossesAt":"crosses"} val="${e.valAxisCrossesAt||"autoZero"}"/>`,r+=' <c:auto val="1"/>',r+=' <c:lblAlgn val="ctr"/>',r+=` <c:noMultiLvlLbl val="${e.catAxisMultiLevelLabels?
0:1}"/>`,e.catAxisLabelFrequency&&(r+=' <c:tickLblSkip val="'+e.catAxisLabelFrequency+'"/>'),(e.catLabelFormatCode||e._type===w.SCATTER||e._type===w.BUBBLE||e._type===
w.BUBBLE3D)&&(e.catLabelFormatCode&&(["catAxisBaseTimeUnit","catAxisMajorTimeUnit","catAxisMinorTimeUnit"].forEach(i=>{e[i]&&(typeof e[i]!="string"||!["days","m\
onths","years"].includes(e[i].toLowerCase()))&&(console.warn(`"${i}" must be one of: 'days','months','years' !`),e[i]=null)}),e.catAxisBaseTimeUnit&&(r+='<c:bas\
eTimeUnit val="'+e.catAxisBaseTimeUnit.toLowerCase()+'"/>'),e.catAxisMajorTimeUnit&&(r+='<c:majorTimeUnit val="'+e.catAxisMajorTimeUnit.toLowerCase()+'"/>'),e.catAxisMinorTimeUnit&&
(r+='<c:minorTimeUnit val="'+e.catAxisMinorTimeUnit.toLowerCase()+'"/>')),e.catAxisMajorUnit&&(r+=`<c:majorUnit val="${e.catAxisMajorUnit}"/>`),e.catAxisMinorUnit&&
(r+=`<c:minorUnit val="${e.catAxisMinorUnit}"/>`)),e._type===w.SCATTER||e._type===w.BUBBLE||e._type===w.BUBBLE3D?r+="</c:valAx>":r+="</c:"+(e.catLabelFormatCode?
"dateAx":"catAx")+">",r}function Eo(e,t){let a=t===ct?e.barDir==="col"?"l":"b":e.barDir!=="col"?"r":"t";t===wi&&(a="r");let r=t===ct?xr:Mo,i="";return i+="<c:va\
lAx>",i+='  <c:axId val="'+t+'"/>',i+="  <c:scaling>",e.valAxisLogScaleBase&&(i+=`<c:logBase val="${e.valAxisLogScaleBase}"/>`),i+='<c:orientation val="'+(e.valAxisOrientation||
(e.barDir==="col","minMax"))+'"/>',(e.valAxisMaxVal||e.valAxisMaxVal===0)&&(i+=`<c:max val="${e.valAxisMaxVal}"/>`),(e.valAxisMinVal||e.valAxisMinVal===0)&&(i+=
`<c:min val="${e.valAxisMinVal}"/>`),i+="  </c:scaling>",i+=`  <c:delete val="${e.valAxisHidden?1:0}"/>`,i+='  <c:axPos val="'+a+'"/>',e.valGridLine.style!=="no\
ne"&&(i+=Vo(e.valGridLine)),e.showValAxisTitle&&(i+=Fi({color:e.valAxisTitleColor,fontFace:e.valAxisTitleFontFace,fontSize:e.valAxisTitleFontSize,titleRotate:e.
valAxisTitleRotate,title:e.valAxisTitle||"Axis Title"})),i+=`<c:numFmt formatCode="${e.valAxisLabelFormatCode?T(e.valAxisLabelFormatCode):"General"}" sourceLink\
ed="0"/>`,e._type===w.SCATTER?(i+='  <c:majorTickMark val="none"/>',i+='  <c:minorTickMark val="none"/>',i+='  <c:tickLblPos val="nextTo"/>'):(i+=' <c:majorTick\
Mark val="'+(e.valAxisMajorTickMark||"out")+'"/>',i+=' <c:minorTickMark val="'+(e.valAxisMinorTickMark||"none")+'"/>',i+=' <c:tickLblPos val="'+(e.valAxisLabelPos||
(e.barDir==="col"?"nextTo":"low"))+'"/>'),i+=" <c:spPr>",i+=`   <a:ln w="${e.valAxisLineSize?R(e.valAxisLineSize):Cr}" cap="flat">`,i+=e.valAxisLineShow?"<a:sol\
idFill>"+U(e.valAxisLineColor||Wt.color)+"</a:solidFill>":"<a:noFill/>",i+='     <a:prstDash val="'+(e.valAxisLineStyle||"solid")+'"/>',i+="     <a:round/>",i+=
"   </a:ln>",i+=" </c:spPr>",i+=" <c:txPr>",i+=`  <a:bodyPr${e.valAxisLabelRotate?' rot="'+Gt(e.valAxisLabelRotate).toString()+'"':""}/>`,i+="  <a:lstStyle/>",i+=
"  <a:p>",i+="    <a:pPr>",i+=`      <a:defRPr sz="${Math.round((e.valAxisLabelFontSize||Pe)*100)}" b="${e.valAxisLabelFontBold?1:0}" i="${e.valAxisLabelFontItalic?
1:0}" u="none" strike="noStrike">`,i+="        <a:solidFill>"+U(e.valAxisLabelColor||ye)+"</a:solidFill>",i+='        <a:latin typeface="'+(e.valAxisLabelFontFace||
"Arial")+'"/>',i+="      </a:defRPr>",i+="    </a:pPr>",i+='  <a:endParaRPr lang="'+(e.lang||"en-US")+'"/>',i+="  </a:p>",i+=" </c:txPr>",i+=' <c:crossAx val="'+
r+'"/>',typeof e.catAxisCrossesAt=="number"?i+=` <c:crossesAt val="${e.catAxisCrossesAt}"/>`:typeof e.catAxisCrossesAt=="string"?i+=' <c:crosses val="'+e.catAxisCrossesAt+
'"/>':i+=' <c:crosses val="'+(a==="r"||a==="t"?"max":"autoZero")+'"/>',i+=' <c:crossBetween val="'+(e._type===w.SCATTER||Array.isArray(e._type)&&e._type.filter(
s=>s.type===w.AREA).length>0?"midCat":"between")+'"/>',e.valAxisMajorUnit&&(i+=` <c:majorUnit val="${e.valAxisMajorUnit}"/>`),e.valAxisDisplayUnit&&(i+=`<c:disp\
Units><c:builtInUnit val="${e.valAxisDisplayUnit}"/>${e.valAxisDisplayUnitLabel?"<c:dispUnitsLbl/>":""}</c:dispUnits>`),i+="</c:valAx>",i}function Ig(e,t,a){let r="";
return r+="<c:serAx>",r+='  <c:axId val="'+t+'"/>',r+='  <c:scaling><c:orientation val="'+(e.serAxisOrientation||(e.barDir==="col","minMax"))+'"/></c:scaling>',
r+='  <c:delete val="'+(e.serAxisHidden?"1":"0")+'"/>',r+='  <c:axPos val="'+(e.barDir==="col"?"b":"l")+'"/>',r+=e.serGridLine.style!=="none"?Vo(e.serGridLine):
"",e.showSerAxisTitle&&(r+=Fi({color:e.serAxisTitleColor,fontFace:e.serAxisTitleFontFace,fontSize:e.serAxisTitleFontSize,titleRotate:e.serAxisTitleRotate,title:e.
serAxisTitle||"Axis Title"})),r+=`  <c:numFmt formatCode="${T(e.serLabelFormatCode)||"General"}" sourceLinked="0"/>`,r+='  <c:majorTickMark val="out"/>',r+='  <\
c:minorTickMark val="none"/>',r+=`  <c:tickLblPos val="${e.serAxisLabelPos||e.barDir==="col"?"low":"nextTo"}"/>`,r+="  <c:spPr>",r+='    <a:ln w="12700" cap="fl\
at">',r+=e.serAxisLineShow?`<a:solidFill>${U(e.serAxisLineColor||Wt.color)}</a:solidFill>`:"<a:noFill/>",r+='      <a:prstDash val="solid"/>',r+="      <a:round\
/>",r+="    </a:ln>",r+="  </c:spPr>",r+="  <c:txPr>",r+="    <a:bodyPr/>",r+="    <a:lstStyle/>",r+="    <a:p>",r+="    <a:pPr>",r+=`    <a:defRPr sz="${Math.round(
(e.serAxisLabelFontSize||Pe)*100)}" b="${e.serAxisLabelFontBold?"1":"0"}" i="${e.serAxisLabelFontItalic?"1":"0"}" u="none" strike="noStrike">`,r+=`      <a:soli\
dFill>${U(e.serAxisLabelColor||ye)}</a:solidFill>`,r+=`      <a:latin typeface="${e.serAxisLabelFontFace||"Arial"}"/>`,r+="   </a:defRPr>",r+="  </a:pPr>",r+=' \
 <a:endParaRPr lang="'+(e.lang||"en-US")+'"/>',r+="  </a:p>",r+=" </c:txPr>",r+=' <c:crossAx val="'+a+'"/>',r+=' <c:crosses val="autoZero"/>',e.serAxisLabelFrequency&&
(r+=' <c:tickLblSkip val="'+e.serAxisLabelFrequency+'"/>'),e.serLabelFormatCode&&(["serAxisBaseTimeUnit","serAxisMajorTimeUnit","serAxisMinorTimeUnit"].forEach(
i=>{e[i]&&(typeof e[i]!="string"||!["days","months","years"].includes(i.toLowerCase()))&&(console.warn(`"${i}" must be one of: 'days','months','years' !`),e[i]=
null)}),e.serAxisBaseTimeUnit&&(r+=` <c:baseTimeUnit  val="${e.serAxisBaseTimeUnit.toLowerCase()}"/>`),e.serAxisMajorTimeUnit&&(r+=` <c:majorTimeUnit val="${e.serAxisMajorTimeUnit.
toLowerCase()}"/>`),e.serAxisMinorTimeUnit&&(r+=` <c:minorTimeUnit val="${e.serAxisMinorTimeUnit.toLowerCase()}"/>`),e.serAxisMajorUnit&&(r+=` <c:majorUnit val=\
"${e.serAxisMajorUnit}"/>`),e.serAxisMinorUnit&&(r+=` <c:minorUnit val="${e.serAxisMinorUnit}"/>`)),r+="</c:serAx>",r}function Fi(e,t,a){let r=e.titleAlign==="l\
eft"||e.titleAlign==="right"?`<a:pPr algn="${e.titleAlign.substring(0,1)}">`:"<a:pPr>",i=e.titleRotate?`<a:bodyPr rot="${Gt(e.titleRotate)}"/>`:"<a:bodyPr/>",s=e.
fontSize?`sz="${Math.round(e.fontSize*100)}"`:"",l=e.titleBold?1:0,A="<c:layout/>";if(e.titlePos&&typeof e.titlePos.x=="number"&&typeof e.titlePos.y=="number"){
let c=e.titlePos.x+t,n=e.titlePos.y+a,o=c===0?0:c*(c/5)/10;o>=1&&(o=o/10),o>=.1&&(o=o/10);let f=n===0?0:n*(n/5)/10;f>=1&&(f=f/10),f>=.1&&(f=f/10),A=`<c:layout><\
c:manualLayout><c:xMode val="edge"/><c:yMode val="edge"/><c:x val="${o}"/><c:y val="${f}"/></c:manualLayout></c:layout>`}return`<c:title>
      <c:tx>
        <c:rich>
          ${i}
          <a:lstStyle/>
          <a:p>
            ${r}
            <a:defRPr ${s} b="${l}" i="0" u="none" strike="noStrike">
              <a:solidFill>${U(e.color||ye)}</a:solidFill>
              <a:latin typeface="${e.fontFace||"Arial"}"/>
            </a:defRPr>
          </a:pPr>
          <a:r>
            <a:rPr ${s} b="${l}" i="0" u="none" strike="noStrike">
              <a:solidFill>${U(e.color||ye)}</a:solidFill>
              <a:latin typeface="${e.fontFace||"Arial"}"/>
            </a:rPr>
            <a:t>${T(e.title)||""}</a:t>
          </a:r>
        </a:p>
        </c:rich>
      </c:tx>
      ${A}
      <c:overlay val="0"/>
    </c:title>`}function W(e){let t="",a=e-1;return a<=25?t=vr[a]:t=`${vr[Math.floor(a/vr.length-1)]}${vr[a%vr.length]}`,t}function Xt(e,t){if(e){if(typeof e!="\
object")return console.warn("`shadow` options must be an object. Ex: `{shadow: {type:'none'}}`"),"<a:effectLst/>"}else return"<a:effectLst/>";let a="<a:effectLs\
t>",r=Object.assign(Object.assign({},t),e),i=r.type||"outer",s=R(r.blur),l=R(r.offset),A=Math.round(r.angle*6e4),c=r.color,n=Math.round(r.opacity*1e5),o=r.rotateWithShape?
1:0;return a+=`<a:${i}Shdw sx="100000" sy="100000" kx="0" ky="0"  algn="bl" blurRad="${s}" rotWithShape="${o}" dist="${l}" dir="${A}">`,a+=`<a:srgbClr val="${c}\
">`,a+=`<a:alpha val="${n}"/></a:srgbClr>`,a+=`</a:${i}Shdw>`,a+="</a:effectLst>",a}function Vo(e){let t="<c:majorGridlines>";return t+=" <c:spPr>",t+=`  <a:ln \
w="${R(e.size||Wt.size)}" cap="${_i(e.cap||Wt.cap)}">`,t+='  <a:solidFill><a:srgbClr val="'+(e.color||Wt.color)+'"/></a:solidFill>',t+='   <a:prstDash val="'+(e.
style||Wt.style)+'"/><a:round/>',t+="  </a:ln>",t+=" </c:spPr>",t+="</c:majorGridlines>",t}function _i(e){if(!e||e==="flat")return"flat";if(e==="square")return"\
sq";if(e==="round")return"rnd";{let t=e;throw new Error(`Invalid chart line cap: ${t}`)}}function ko(e){var t,a;let r=typeof process<"u"&&!!(!((t=process.versions)===
null||t===void 0)&&t.node)&&((a=process.release)===null||a===void 0?void 0:a.name)==="node",i,s,l=r?()=>Be(this,void 0,void 0,function*(){({default:i}=yield import("node:fs")),
{default:s}=yield import("node:https")}):()=>Be(this,void 0,void 0,function*(){});r&&l();let A=[],c=e._relsMedia.filter(o=>o.type!=="online"&&!o.data&&(!o.path||
o.path&&!o.path.includes("preencoded"))),n=[];return c.forEach(o=>{n.includes(o.path)?o.isDuplicate=!0:(o.isDuplicate=!1,n.push(o.path))}),c.filter(o=>!o.isDuplicate).
forEach(o=>{A.push(Be(this,void 0,void 0,function*(){if(s||(yield l()),r&&i&&o.path.indexOf("http")!==0)try{let f=i.readFileSync(o.path);return o.data=Buffer.from(
f).toString("base64"),c.filter(d=>d.isDuplicate&&d.path===o.path).forEach(d=>d.data=o.data),"done"}catch(f){throw o.data=Da,c.filter(d=>d.isDuplicate&&d.path===
o.path).forEach(d=>d.data=o.data),new Error(`ERROR: Unable to read media: "${o.path}"
${String(f)}`)}return r&&s&&o.path.startsWith("http")?yield new Promise((f,d)=>{s.get(o.path,h=>{let u="";h.setEncoding("binary"),h.on("data",p=>u+=p),h.on("end",
()=>{o.data=Buffer.from(u,"binary").toString("base64"),c.filter(p=>p.isDuplicate&&p.path===o.path).forEach(p=>p.data=o.data),f("done")}),h.on("error",()=>{o.data=
Da,c.filter(p=>p.isDuplicate&&p.path===o.path).forEach(p=>p.data=o.data),d(new Error(`ERROR! Unable to load image (https.get): ${o.path}`))})})}):yield new Promise(
(f,d)=>{let h=new XMLHttpRequest;h.onload=()=>{let u=new FileReader;u.onloadend=()=>{o.data=u.result,c.filter(p=>p.isDuplicate&&p.path===o.path).forEach(p=>p.data=
o.data),o.isSvgPng?Sf(o).then(()=>f("done")).catch(d):f("done")},u.readAsDataURL(h.response)},h.onerror=()=>{o.data=Da,c.filter(u=>u.isDuplicate&&u.path===o.path).
forEach(u=>u.data=o.data),d(new Error(`ERROR! Unable to load image (xhr.onerror): ${o.path}`))},h.open("GET",o.path),h.responseType="blob",h.send()})}))}),e._relsMedia.
filter(o=>o.isSvgPng&&o.data).forEach(o=>{Be(this,void 0,void 0,function*(){r&&!i&&(yield l()),r&&i?(o.data=Da,A.push(Promise.resolve("done"))):A.push(Sf(o))})}),
A}function Sf(e){return Be(this,void 0,void 0,function*(){return yield new Promise((t,a)=>{let r=new Image;r.onload=()=>{r.width+r.height===0&&r.onerror("h/w=0");
let i=document.createElement("CANVAS"),s=i.getContext("2d");i.width=r.width,i.height=r.height,s.drawImage(r,0,0);try{e.data=i.toDataURL(e.type),t("done")}catch(l){
r.onerror(l.toString())}i=null},r.onerror=()=>{e.data=Da,a(new Error(`ERROR! Unable to load image (image.onerror): ${e.path}`))},r.src=typeof e.data=="string"?e.
data:Da})})}var zg={cover:function(e,t){let a=e.h/e.w,i=t.h/t.w>a,s=i?t.h/a:t.w,l=i?t.h:t.w*a,A=Math.round(1e5*.5*(1-t.w/s)),c=Math.round(1e5*.5*(1-t.h/l));return`\
<a:srcRect l="${A}" r="${A}" t="${c}" b="${c}"/><a:stretch/>`},contain:function(e,t){let a=e.h/e.w,i=t.h/t.w>a,s=i?t.w:t.h/a,l=i?t.w*a:t.h,A=Math.round(1e5*.5*(1-
t.w/s)),c=Math.round(1e5*.5*(1-t.h/l));return`<a:srcRect l="${A}" r="${A}" t="${c}" b="${c}"/><a:stretch/>`},crop:function(e,t){let a=t.x,r=e.w-(t.x+t.w),i=t.y,
s=e.h-(t.y+t.h),l=Math.round(1e5*(a/e.w)),A=Math.round(1e5*(r/e.w)),c=Math.round(1e5*(i/e.h)),n=Math.round(1e5*(s/e.h));return`<a:srcRect l="${l}" r="${A}" t="${c}\
" b="${n}"/><a:stretch/>`}};function Ho(e){var t;let a=e._name?'<p:cSld name="'+e._name+'">':"<p:cSld>",r=1;return e._bkgdImgRid?a+=`<p:bg><p:bgPr><a:blipFill d\
pi="0" rotWithShape="1"><a:blip r:embed="rId${e._bkgdImgRid}"><a:lum/></a:blip><a:srcRect/><a:stretch><a:fillRect/></a:stretch></a:blipFill><a:effectLst/></p:bg\
Pr></p:bg>`:!((t=e.background)===null||t===void 0)&&t.color?a+=`<p:bg><p:bgPr>${Fe(e.background)}</p:bgPr></p:bg>`:!e.bkgd&&e._name&&e._name===Po&&(a+='<p:bg><p\
:bgRef idx="1001"><a:schemeClr val="bg1"/></p:bgRef></p:bg>'),a+="<p:spTree>",a+='<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>',
a+='<p:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/>',a+='<a:chOff x="0" y="0"/><a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr>',e._slideObjects.forEach(
(i,s)=>{var l,A,c,n,o,f,d,h;let u=0,p=0,g=P("75%","X",e._presLayout),m=0,v,x="",b=null,y=null,F=0,N=0,S=null,D=null,B=(l=i.options)===null||l===void 0?void 0:l.
sizing,C=(A=i.options)===null||A===void 0?void 0:A.rounding;e._slideLayout!==void 0&&e._slideLayout._slideObjects!==void 0&&i.options&&i.options.placeholder&&(v=
e._slideLayout._slideObjects.filter(L=>L.options.placeholder===i.options.placeholder)[0]),i.options=i.options||{},typeof i.options.x<"u"&&(u=P(i.options.x,"X",e.
_presLayout)),typeof i.options.y<"u"&&(p=P(i.options.y,"Y",e._presLayout)),typeof i.options.w<"u"&&(g=P(i.options.w,"X",e._presLayout)),typeof i.options.h<"u"&&
(m=P(i.options.h,"Y",e._presLayout));let G=g,$=m;switch(v&&((v.options.x||v.options.x===0)&&(u=P(v.options.x,"X",e._presLayout)),(v.options.y||v.options.y===0)&&
(p=P(v.options.y,"Y",e._presLayout)),(v.options.w||v.options.w===0)&&(g=P(v.options.w,"X",e._presLayout)),(v.options.h||v.options.h===0)&&(m=P(v.options.h,"Y",e.
_presLayout))),i.options.flipH&&(x+=' flipH="1"'),i.options.flipV&&(x+=' flipV="1"'),i.options.rotate&&(x+=` rot="${Gt(i.options.rotate)}"`),i._type){case E.table:
if(b=i.arrTabRows,y=i.options,F=0,N=0,b[0].forEach(L=>{S=L.options||null,F+=S?.colspan?Number(S.colspan):1}),D=`<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\
"${r*e._slideNum+1}" name="${i.options.objectName}"/>`,D+='<p:cNvGraphicFramePr><a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr>  <p:nvPr><p:extLst><p:ext\
 uri="{D42A27DB-BD31-4B8C-83A1-F6EECF244321}"><p14:modId xmlns:p14="http://schemas.microsoft.com/office/powerpoint/2010/main" val="1579011935"/></p:ext></p:extL\
st></p:nvPr></p:nvGraphicFramePr>',D+=`<p:xfrm><a:off x="${u||(u===0?0:k)}" y="${p||(p===0?0:k)}"/><a:ext cx="${g||(g===0?0:k)}" cy="${m||k}"/></p:xfrm>`,D+='<a\
:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr/>',Array.isArray(y.colW)){D+="<a:tblGrid>";for(let L=0;L<F;L++){
let I=M(y.colW[L]);(I==null||isNaN(I))&&(I=(typeof i.options.w=="number"?i.options.w:1)/F),D+=`<a:gridCol w="${Math.round(I)}"/>`}D+="</a:tblGrid>"}else{N=y.colW?
y.colW:k,i.options.w&&!y.colW&&(N=Math.round((typeof i.options.w=="number"?i.options.w:1)/F)),D+="<a:tblGrid>";for(let L=0;L<F;L++)D+=`<a:gridCol w="${N}"/>`;D+=
"</a:tblGrid>"}b.forEach(L=>{var I,Q;for(let K=0;K<L.length;){let Ae=L[K],Se=(I=Ae.options)===null||I===void 0?void 0:I.colspan,Ke=(Q=Ae.options)===null||Q===void 0?
void 0:Q.rowspan;if(Se&&Se>1){let je=new Array(Se-1).fill(void 0).map(()=>({_type:E.tablecell,options:{rowspan:Ke},_hmerge:!0}));L.splice(K+1,0,...je),K+=Se}else
K+=1}}),b.forEach((L,I)=>{let Q=b[I+1];Q&&L.forEach((K,Ae)=>{var Se,Ke;let je=K._rowContinue||((Se=K.options)===null||Se===void 0?void 0:Se.rowspan),ka=(Ke=K.options)===
null||Ke===void 0?void 0:Ke.colspan,se=K._hmerge;if(je&&je>1){let Fr={_type:E.tablecell,options:{colspan:ka},_rowContinue:je-1,_vmerge:!0,_hmerge:se};Q.splice(Ae,
0,Fr)}})}),b.forEach((L,I)=>{let Q=0;Array.isArray(y.rowH)&&y.rowH[I]?Q=M(Number(y.rowH[I])):y.rowH&&!isNaN(Number(y.rowH))?Q=M(Number(y.rowH)):(i.options.cy||i.
options.h)&&(Q=Math.round((i.options.h?M(i.options.h):typeof i.options.cy=="number"?i.options.cy:1)/b.length)),D+=`<a:tr h="${Q}">`,L.forEach(K=>{var Ae,Se,Ke,je,
ka;let se=K,Fr={rowSpan:((Ae=se.options)===null||Ae===void 0?void 0:Ae.rowspan)>1?se.options.rowspan:void 0,gridSpan:((Se=se.options)===null||Se===void 0?void 0:
Se.colspan)>1?se.options.colspan:void 0,vMerge:se._vmerge?1:void 0,hMerge:se._hmerge?1:void 0},Pa=Object.keys(Fr).map(ee=>[ee,Fr[ee]]).filter(([,ee])=>!!ee).map(
([ee,Td])=>`${String(ee)}="${String(Td)}"`).join(" ");if(Pa&&(Pa=" "+Pa),se._hmerge||se._vmerge){D+=`<a:tc${Pa}><a:tcPr/></a:tc>`;return}let ae=se.options||{};se.
options=ae,["align","bold","border","color","fill","fontFace","fontSize","margin","textDirection","underline","valign"].forEach(ee=>{y[ee]&&!ae[ee]&&ae[ee]!==0&&
(ae[ee]=y[ee])});let Nd=ae.valign?` anchor="${ae.valign.replace(/^c$/i,"ctr").replace(/^m$/i,"ctr").replace("center","ctr").replace("middle","ctr").replace("top",
"t").replace("btm","b").replace("bottom","b")}"`:"",Sd=ae.textDirection&&ae.textDirection!=="horz"?` vert="${ae.textDirection}"`:"",Nr=!((je=(Ke=se._optImp)===null||
Ke===void 0?void 0:Ke.fill)===null||je===void 0)&&je.color?se._optImp.fill.color:!((ka=se._optImp)===null||ka===void 0)&&ka.fill&&typeof se._optImp.fill=="strin\
g"?se._optImp.fill:"";Nr=Nr||ae.fill?ae.fill:"";let Rd=Nr?Fe(Nr):"",he=ae.margin===0||ae.margin?ae.margin:Ef;!Array.isArray(he)&&typeof he=="number"&&(he=[he,he,
he,he]);let Pi="";he[0]>=1?Pi=` marL="${R(he[3])}" marR="${R(he[1])}" marT="${R(he[0])}" marB="${R(he[2])}"`:Pi=` marL="${M(he[3])}" marR="${M(he[1])}" marT="${M(
he[0])}" marB="${M(he[2])}"`,D+=`<a:tc${Pa}>${Tf(se)}<a:tcPr${Pi}${Nd}${Sd}>`,ae.border&&Array.isArray(ae.border)&&[{idx:3,name:"lnL"},{idx:1,name:"lnR"},{idx:0,
name:"lnT"},{idx:2,name:"lnB"}].forEach(ee=>{ae.border[ee.idx].type!=="none"?(D+=`<a:${ee.name} w="${R(ae.border[ee.idx].pt)}" cap="flat" cmpd="sng" algn="ctr">`,
D+=`<a:solidFill>${U(ae.border[ee.idx].color)}</a:solidFill>`,D+=`<a:prstDash val="${ae.border[ee.idx].type==="dash"?"sysDash":"solid"}"/><a:round/><a:headEnd t\
ype="none" w="med" len="med"/><a:tailEnd type="none" w="med" len="med"/>`,D+=`</a:${ee.name}>`):D+=`<a:${ee.name} w="0" cap="flat" cmpd="sng" algn="ctr"><a:noFi\
ll/></a:${ee.name}>`}),D+=Rd,D+="  </a:tcPr>",D+=" </a:tc>"}),D+="</a:tr>"}),D+="      </a:tbl>",D+="    </a:graphicData>",D+="  </a:graphic>",D+="</p:graphicFr\
ame>",a+=D,r++;break;case E.text:case E.placeholder:if(!i.options.line&&m===0&&(m=k*.3),i.options._bodyProp||(i.options._bodyProp={}),i.options.margin&&Array.isArray(
i.options.margin)?(i.options._bodyProp.lIns=R(i.options.margin[0]||0),i.options._bodyProp.rIns=R(i.options.margin[1]||0),i.options._bodyProp.bIns=R(i.options.margin[2]||
0),i.options._bodyProp.tIns=R(i.options.margin[3]||0)):typeof i.options.margin=="number"&&(i.options._bodyProp.lIns=R(i.options.margin),i.options._bodyProp.rIns=
R(i.options.margin),i.options._bodyProp.bIns=R(i.options.margin),i.options._bodyProp.tIns=R(i.options.margin)),a+="<p:sp>",a+=`<p:nvSpPr><p:cNvPr id="${s+2}" na\
me="${i.options.objectName}">`,!((c=i.options.hyperlink)===null||c===void 0)&&c.url&&(a+=`<a:hlinkClick r:id="rId${i.options.hyperlink._rId}" tooltip="${i.options.
hyperlink.tooltip?T(i.options.hyperlink.tooltip):""}"/>`),!((n=i.options.hyperlink)===null||n===void 0)&&n.slide&&(a+=`<a:hlinkClick r:id="rId${i.options.hyperlink.
_rId}" tooltip="${i.options.hyperlink.tooltip?T(i.options.hyperlink.tooltip):""}" action="ppaction://hlinksldjump"/>`),a+="</p:cNvPr>",a+="<p:cNvSpPr"+(!((o=i.options)===
null||o===void 0)&&o.isTextBox?' txBox="1"/>':"/>"),a+=`<p:nvPr>${i._type==="placeholder"?bi(i):bi(v)}</p:nvPr>`,a+="</p:nvSpPr><p:spPr>",a+=`<a:xfrm${x}>`,a+=`\
<a:off x="${u}" y="${p}"/>`,a+=`<a:ext cx="${g}" cy="${m}"/></a:xfrm>`,i.shape==="custGeom")a+="<a:custGeom><a:avLst />",a+="<a:gdLst>",a+="</a:gdLst>",a+="<a:a\
hLst />",a+="<a:cxnLst>",a+="</a:cxnLst>",a+='<a:rect l="l" t="t" r="r" b="b" />',a+="<a:pathLst>",a+=`<a:path w="${g}" h="${m}">`,(f=i.options.points)===null||
f===void 0||f.forEach((L,I)=>{if("curve"in L)switch(L.curve.type){case"arc":a+=`<a:arcTo hR="${P(L.curve.hR,"Y",e._presLayout)}" wR="${P(L.curve.wR,"X",e._presLayout)}\
" stAng="${Gt(L.curve.stAng)}" swAng="${Gt(L.curve.swAng)}" />`;break;case"cubic":a+=`<a:cubicBezTo>
									<a:pt x="${P(L.curve.x1,"X",e._presLayout)}" y="${P(L.curve.y1,"Y",e._presLayout)}" />
									<a:pt x="${P(L.curve.x2,"X",e._presLayout)}" y="${P(L.curve.y2,"Y",e._presLayout)}" />
									<a:pt x="${P(L.x,"X",e._presLayout)}" y="${P(L.y,"Y",e._presLayout)}" />
									</a:cubicBezTo>`;break;case"quadratic":a+=`<a:quadBezTo>
									<a:pt x="${P(L.curve.x1,"X",e._presLayout)}" y="${P(L.curve.y1,"Y",e._presLayout)}" />
									<a:pt x="${P(L.x,"X",e._presLayout)}" y="${P(L.y,"Y",e._presLayout)}" />
									</a:quadBezTo>`;break}else"close"in L?a+="<a:close />":L.moveTo||I===0?a+=`<a:moveTo><a:pt x="${P(L.x,"X",e._presLayout)}" y="${P(L.y,"Y",e._presLayout)}\
" /></a:moveTo>`:a+=`<a:lnTo><a:pt x="${P(L.x,"X",e._presLayout)}" y="${P(L.y,"Y",e._presLayout)}" /></a:lnTo>`}),a+="</a:path>",a+="</a:pathLst>",a+="</a:custG\
eom>";else{if(a+='<a:prstGeom prst="'+i.shape+'"><a:avLst>',i.options.rectRadius)a+=`<a:gd name="adj" fmla="val ${Math.round(i.options.rectRadius*k*1e5/Math.min(
g,m))}"/>`;else if(i.options.angleRange){for(let L=0;L<2;L++){let I=i.options.angleRange[L];a+=`<a:gd name="adj${L+1}" fmla="val ${Gt(I)}" />`}i.options.arcThicknessRatio&&
(a+=`<a:gd name="adj3" fmla="val ${Math.round(i.options.arcThicknessRatio*5e4)}" />`)}a+="</a:avLst></a:prstGeom>"}a+=i.options.fill?Fe(i.options.fill):"<a:noFi\
ll/>",i.options.line&&(a+=i.options.line.width?`<a:ln w="${R(i.options.line.width)}">`:"<a:ln>",i.options.line.color&&(a+=Fe(i.options.line)),i.options.line.dashType&&
(a+=`<a:prstDash val="${i.options.line.dashType}"/>`),i.options.line.beginArrowType&&(a+=`<a:headEnd type="${i.options.line.beginArrowType}"/>`),i.options.line.
endArrowType&&(a+=`<a:tailEnd type="${i.options.line.endArrowType}"/>`),a+="</a:ln>"),i.options.shadow&&i.options.shadow.type!=="none"&&(i.options.shadow.type=i.
options.shadow.type||"outer",i.options.shadow.blur=R(i.options.shadow.blur||8),i.options.shadow.offset=R(i.options.shadow.offset||4),i.options.shadow.angle=Math.
round((i.options.shadow.angle||270)*6e4),i.options.shadow.opacity=Math.round((i.options.shadow.opacity||.75)*1e5),i.options.shadow.color=i.options.shadow.color||
Ff.color,a+="<a:effectLst>",a+=` <a:${i.options.shadow.type}Shdw ${i.options.shadow.type==="outer"?'sx="100000" sy="100000" kx="0" ky="0" algn="bl" rotWithShape\
="0"':""} blurRad="${i.options.shadow.blur}" dist="${i.options.shadow.offset}" dir="${i.options.shadow.angle}">`,a+=` <a:srgbClr val="${i.options.shadow.color}"\
>`,a+=` <a:alpha val="${i.options.shadow.opacity}"/></a:srgbClr>`,a+=" </a:outerShdw>",a+="</a:effectLst>"),a+="</p:spPr>",a+=Tf(i),a+="</p:sp>";break;case E.image:
if(a+="<p:pic>",a+="  <p:nvPicPr>",a+=`<p:cNvPr id="${s+2}" name="${i.options.objectName}" descr="${T(i.options.altText||i.image)}">`,!((d=i.hyperlink)===null||
d===void 0)&&d.url&&(a+=`<a:hlinkClick r:id="rId${i.hyperlink._rId}" tooltip="${i.hyperlink.tooltip?T(i.hyperlink.tooltip):""}"/>`),!((h=i.hyperlink)===null||h===
void 0)&&h.slide&&(a+=`<a:hlinkClick r:id="rId${i.hyperlink._rId}" tooltip="${i.hyperlink.tooltip?T(i.hyperlink.tooltip):""}" action="ppaction://hlinksldjump"/>`),
a+="    </p:cNvPr>",a+='    <p:cNvPicPr><a:picLocks noChangeAspect="1"/></p:cNvPicPr>',a+="    <p:nvPr>"+bi(v)+"</p:nvPr>",a+="  </p:nvPicPr>",a+="<p:blipFill>",
(e._relsMedia||[]).filter(L=>L.rId===i.imageRid)[0]&&(e._relsMedia||[]).filter(L=>L.rId===i.imageRid)[0].extn==="svg"?(a+=`<a:blip r:embed="rId${i.imageRid-1}">`,
a+=i.options.transparency?` <a:alphaModFix amt="${Math.round((100-i.options.transparency)*1e3)}"/>`:"",a+=" <a:extLst>",a+='  <a:ext uri="{96DAC541-7B7A-43D3-8B\
79-37D633B846F1}">',a+=`   <asvg:svgBlip xmlns:asvg="http://schemas.microsoft.com/office/drawing/2016/SVG/main" r:embed="rId${i.imageRid}"/>`,a+="  </a:ext>",a+=
" </a:extLst>",a+="</a:blip>"):(a+=`<a:blip r:embed="rId${i.imageRid}">`,a+=i.options.transparency?`<a:alphaModFix amt="${Math.round((100-i.options.transparency)*
1e3)}"/>`:"",a+="</a:blip>"),B?.type){let L=B.w?P(B.w,"X",e._presLayout):g,I=B.h?P(B.h,"Y",e._presLayout):m,Q=P(B.x||0,"X",e._presLayout),K=P(B.y||0,"Y",e._presLayout);
a+=zg[B.type]({w:G,h:$},{w:L,h:I,x:Q,y:K}),G=L,$=I}else a+="  <a:stretch><a:fillRect/></a:stretch>";a+="</p:blipFill>",a+="<p:spPr>",a+=" <a:xfrm"+x+">",a+=`  <\
a:off x="${u}" y="${p}"/>`,a+=`  <a:ext cx="${G}" cy="${$}"/>`,a+=" </a:xfrm>",a+=` <a:prstGeom prst="${C?"ellipse":"rect"}"><a:avLst/></a:prstGeom>`,i.options.
shadow&&i.options.shadow.type!=="none"&&(i.options.shadow.type=i.options.shadow.type||"outer",i.options.shadow.blur=R(i.options.shadow.blur||8),i.options.shadow.
offset=R(i.options.shadow.offset||4),i.options.shadow.angle=Math.round((i.options.shadow.angle||270)*6e4),i.options.shadow.opacity=Math.round((i.options.shadow.
opacity||.75)*1e5),i.options.shadow.color=i.options.shadow.color||Ff.color,a+="<a:effectLst>",a+=`<a:${i.options.shadow.type}Shdw ${i.options.shadow.type==="out\
er"?'sx="100000" sy="100000" kx="0" ky="0" algn="bl" rotWithShape="0"':""} blurRad="${i.options.shadow.blur}" dist="${i.options.shadow.offset}" dir="${i.options.
shadow.angle}">`,a+=`<a:srgbClr val="${i.options.shadow.color}">`,a+=`<a:alpha val="${i.options.shadow.opacity}"/></a:srgbClr>`,a+=`</a:${i.options.shadow.type}\
Shdw>`,a+="</a:effectLst>"),a+="</p:spPr>",a+="</p:pic>";break;case E.media:i.mtype==="online"?(a+="<p:pic>",a+=" <p:nvPicPr>",a+=`<p:cNvPr id="${i.mediaRid+2}"\
 name="${i.options.objectName}"/>`,a+=" <p:cNvPicPr/>",a+=" <p:nvPr>",a+=`  <a:videoFile r:link="rId${i.mediaRid}"/>`,a+=" </p:nvPr>",a+=" </p:nvPicPr>",a+=` <p\
:blipFill><a:blip r:embed="rId${i.mediaRid+1}"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>`,a+=" <p:spPr>",a+=`  <a:xfrm${x}><a:off x="${u}" y="${p}"/><a\
:ext cx="${g}" cy="${m}"/></a:xfrm>`,a+='  <a:prstGeom prst="rect"><a:avLst/></a:prstGeom>',a+=" </p:spPr>",a+="</p:pic>"):(a+="<p:pic>",a+=" <p:nvPicPr>",a+=`<\
p:cNvPr id="${i.mediaRid+2}" name="${i.options.objectName}"><a:hlinkClick r:id="" action="ppaction://media"/></p:cNvPr>`,a+=' <p:cNvPicPr><a:picLocks noChangeAs\
pect="1"/></p:cNvPicPr>',a+=" <p:nvPr>",a+=`  <a:videoFile r:link="rId${i.mediaRid}"/>`,a+="  <p:extLst>",a+='   <p:ext uri="{DAA4B4D4-6D71-4841-9C94-3DE7FCFB92\
30}">',a+=`    <p14:media xmlns:p14="http://schemas.microsoft.com/office/powerpoint/2010/main" r:embed="rId${i.mediaRid+1}"/>`,a+="   </p:ext>",a+="  </p:extLst\
>",a+=" </p:nvPr>",a+=" </p:nvPicPr>",a+=` <p:blipFill><a:blip r:embed="rId${i.mediaRid+2}"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>`,a+=" <p:spPr>",a+=
`  <a:xfrm${x}><a:off x="${u}" y="${p}"/><a:ext cx="${g}" cy="${m}"/></a:xfrm>`,a+='  <a:prstGeom prst="rect"><a:avLst/></a:prstGeom>',a+=" </p:spPr>",a+="</p:p\
ic>");break;case E.chart:a+="<p:graphicFrame>",a+=" <p:nvGraphicFramePr>",a+=`   <p:cNvPr id="${s+2}" name="${i.options.objectName}" descr="${T(i.options.altText||
"")}"/>`,a+="   <p:cNvGraphicFramePr/>",a+=`   <p:nvPr>${bi(v)}</p:nvPr>`,a+=" </p:nvGraphicFramePr>",a+=` <p:xfrm><a:off x="${u}" y="${p}"/><a:ext cx="${g}" cy\
="${m}"/></p:xfrm>`,a+=' <a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">',a+='  <a:graphicData uri="http://schemas.openxmlformats.or\
g/drawingml/2006/chart">',a+=`   <c:chart r:id="rId${i.chartRid}" xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart"/>`,a+="  </a:graphicData>",a+=
" </a:graphic>",a+="</p:graphicFrame>";break;default:a+="";break}}),e._slideNumberProps&&(e._slideNumberProps.align||(e._slideNumberProps.align="left"),a+="<p:s\
p>",a+=" <p:nvSpPr>",a+='  <p:cNvPr id="25" name="Slide Number Placeholder 0"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr>',a+='  <p:nvPr><p:ph type="sldNum" \
sz="quarter" idx="4294967295"/></p:nvPr>',a+=" </p:nvSpPr>",a+=" <p:spPr>",a+=`<a:xfrm><a:off x="${P(e._slideNumberProps.x,"X",e._presLayout)}" y="${P(e._slideNumberProps.
y,"Y",e._presLayout)}"/><a:ext cx="${e._slideNumberProps.w?P(e._slideNumberProps.w,"X",e._presLayout):"800000"}" cy="${e._slideNumberProps.h?P(e._slideNumberProps.
h,"Y",e._presLayout):"300000"}"/></a:xfrm> <a:prstGeom prst="rect"><a:avLst/></a:prstGeom> <a:extLst><a:ext uri="{C572A759-6A51-4108-AA02-DFA0A04FC94B}"><ma14:w\
rappingTextBoxFlag val="0" xmlns:ma14="http://schemas.microsoft.com/office/mac/drawingml/2011/main"/></a:ext></a:extLst></p:spPr>`,a+="<p:txBody>",a+="<a:bodyPr",
e._slideNumberProps.margin&&Array.isArray(e._slideNumberProps.margin)?(a+=` lIns="${R(e._slideNumberProps.margin[3]||0)}"`,a+=` tIns="${R(e._slideNumberProps.margin[0]||
0)}"`,a+=` rIns="${R(e._slideNumberProps.margin[1]||0)}"`,a+=` bIns="${R(e._slideNumberProps.margin[2]||0)}"`):typeof e._slideNumberProps.margin=="number"&&(a+=
` lIns="${R(e._slideNumberProps.margin||0)}"`,a+=` tIns="${R(e._slideNumberProps.margin||0)}"`,a+=` rIns="${R(e._slideNumberProps.margin||0)}"`,a+=` bIns="${R(e.
_slideNumberProps.margin||0)}"`),e._slideNumberProps.valign&&(a+=` anchor="${e._slideNumberProps.valign.replace("top","t").replace("middle","ctr").replace("bott\
om","b")}"`),a+="/>",a+="  <a:lstStyle><a:lvl1pPr>",(e._slideNumberProps.fontFace||e._slideNumberProps.fontSize||e._slideNumberProps.color)&&(a+=`<a:defRPr sz="${Math.
round((e._slideNumberProps.fontSize||12)*100)}">`,e._slideNumberProps.color&&(a+=Fe(e._slideNumberProps.color)),e._slideNumberProps.fontFace&&(a+=`<a:latin type\
face="${e._slideNumberProps.fontFace}"/><a:ea typeface="${e._slideNumberProps.fontFace}"/><a:cs typeface="${e._slideNumberProps.fontFace}"/>`),a+="</a:defRPr>"),
a+="</a:lvl1pPr></a:lstStyle>",a+="<a:p>",e._slideNumberProps.align.startsWith("l")?a+='<a:pPr algn="l"/>':e._slideNumberProps.align.startsWith("c")?a+='<a:pPr \
algn="ctr"/>':e._slideNumberProps.align.startsWith("r")?a+='<a:pPr algn="r"/>':a+='<a:pPr algn="l"/>',a+=`<a:fld id="${Mf}" type="slidenum"><a:rPr b="${e._slideNumberProps.
bold?1:0}" lang="en-US"/>`,a+=`<a:t>${e._slideNum}</a:t></a:fld><a:endParaRPr lang="en-US"/></a:p>`,a+="</p:txBody></p:sp>"),a+="</p:spTree>",a+="</p:cSld>",a}function Yo(e,t){
let a=0,r='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'+le+'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">';return e.
_rels.forEach(i=>{a=Math.max(a,i.rId),i.type.toLowerCase().includes("hyperlink")?i.data==="slide"?r+=`<Relationship Id="rId${i.rId}" Type="http://schemas.openxm\
lformats.org/officeDocument/2006/relationships/slide" Target="slide${i.Target}.xml"/>`:r+=`<Relationship Id="rId${i.rId}" Type="http://schemas.openxmlformats.or\
g/officeDocument/2006/relationships/hyperlink" Target="${i.Target}" TargetMode="External"/>`:i.type.toLowerCase().includes("notesSlide")&&(r+=`<Relationship Id=\
"rId${i.rId}" Target="${i.Target}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesSlide"/>`)}),(e._relsChart||[]).forEach(i=>{a=
Math.max(a,i.rId),r+=`<Relationship Id="rId${i.rId}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart" Target="${i.Target}"/>`}),
(e._relsMedia||[]).forEach(i=>{let s=i.rId.toString();a=Math.max(a,i.rId),i.type.toLowerCase().includes("image")?r+='<Relationship Id="rId'+s+'" Type="http://sc\
hemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="'+i.Target+'"/>':i.type.toLowerCase().includes("audio")?r.includes(' Target="'+i.Target+
'"')?r+='<Relationship Id="rId'+s+'" Type="http://schemas.microsoft.com/office/2007/relationships/media" Target="'+i.Target+'"/>':r+='<Relationship Id="rId'+s+'\
" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/audio" Target="'+i.Target+'"/>':i.type.toLowerCase().includes("video")?r.includes(' \
Target="'+i.Target+'"')?r+='<Relationship Id="rId'+s+'" Type="http://schemas.microsoft.com/office/2007/relationships/media" Target="'+i.Target+'"/>':r+='<Relati\
onship Id="rId'+s+'" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/video" Target="'+i.Target+'"/>':i.type.toLowerCase().includes("on\
line")&&(r.includes(' Target="'+i.Target+'"')?r+='<Relationship Id="rId'+s+'" Type="http://schemas.microsoft.com/office/2007/relationships/image" Target="'+i.Target+
'"/>':r+='<Relationship Id="rId'+s+'" Target="'+i.Target+'" TargetMode="External" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/vide\
o"/>')}),t.forEach((i,s)=>{r+=`<Relationship Id="rId${a+s+1}" Type="${i.type}" Target="${i.target}"/>`}),r+="</Relationships>",r}function Rf(e,t){var a,r;let i="",
s="",l="",A="",c=t?"a:lvl1pPr":"a:pPr",n=R(bg),o=`<${c}${e.options.rtlMode?' rtl="1" ':""}`;{if(e.options.align)switch(e.options.align){case"left":o+=' algn="l"';
break;case"right":o+=' algn="r"';break;case"center":o+=' algn="ctr"';break;case"justify":o+=' algn="just"';break;default:o+="";break}if(e.options.lineSpacing?s=
`<a:lnSpc><a:spcPts val="${Math.round(e.options.lineSpacing*100)}"/></a:lnSpc>`:e.options.lineSpacingMultiple&&(s=`<a:lnSpc><a:spcPct val="${Math.round(e.options.
lineSpacingMultiple*1e5)}"/></a:lnSpc>`),e.options.indentLevel&&!isNaN(Number(e.options.indentLevel))&&e.options.indentLevel>0&&(o+=` lvl="${e.options.indentLevel}\
"`),e.options.paraSpaceBefore&&!isNaN(Number(e.options.paraSpaceBefore))&&e.options.paraSpaceBefore>0&&(l+=`<a:spcBef><a:spcPts val="${Math.round(e.options.paraSpaceBefore*
100)}"/></a:spcBef>`),e.options.paraSpaceAfter&&!isNaN(Number(e.options.paraSpaceAfter))&&e.options.paraSpaceAfter>0&&(l+=`<a:spcAft><a:spcPts val="${Math.round(
e.options.paraSpaceAfter*100)}"/></a:spcAft>`),typeof e.options.bullet=="object")if(!((r=(a=e?.options)===null||a===void 0?void 0:a.bullet)===null||r===void 0)&&
r.indent&&(n=R(e.options.bullet.indent)),e.options.bullet.type)e.options.bullet.type.toString().toLowerCase()==="number"&&(o+=` marL="${e.options.indentLevel&&e.
options.indentLevel>0?n+n*e.options.indentLevel:n}" indent="-${n}"`,i=`<a:buSzPct val="100000"/><a:buFont typeface="+mj-lt"/><a:buAutoNum type="${e.options.bullet.
style||"arabicPeriod"}" startAt="${e.options.bullet.numberStartAt||e.options.bullet.startAt||"1"}"/>`);else if(e.options.bullet.characterCode){let f=`&#x${e.options.
bullet.characterCode};`;/^[0-9A-Fa-f]{4}$/.test(e.options.bullet.characterCode)||(console.warn("Warning: `bullet.characterCode should be a 4-digit unicode chara\
tcer (ex: 22AB)`!"),f=La.DEFAULT),o+=` marL="${e.options.indentLevel&&e.options.indentLevel>0?n+n*e.options.indentLevel:n}" indent="-${n}"`,i='<a:buSzPct val="1\
00000"/><a:buChar char="'+f+'"/>'}else if(e.options.bullet.code){let f=`&#x${e.options.bullet.code};`;/^[0-9A-Fa-f]{4}$/.test(e.options.bullet.code)||(console.warn(
"Warning: `bullet.code should be a 4-digit hex code (ex: 22AB)`!"),f=La.DEFAULT),o+=` marL="${e.options.indentLevel&&e.options.indentLevel>0?n+n*e.options.indentLevel:
n}" indent="-${n}"`,i='<a:buSzPct val="100000"/><a:buChar char="'+f+'"/>'}else o+=` marL="${e.options.indentLevel&&e.options.indentLevel>0?n+n*e.options.indentLevel:
n}" indent="-${n}"`,i=`<a:buSzPct val="100000"/><a:buChar char="${La.DEFAULT}"/>`;else e.options.bullet?(o+=` marL="${e.options.indentLevel&&e.options.indentLevel>
0?n+n*e.options.indentLevel:n}" indent="-${n}"`,i=`<a:buSzPct val="100000"/><a:buChar char="${La.DEFAULT}"/>`):e.options.bullet||(o+=' indent="0" marL="0"',i="<\
a:buNone/>");e.options.tabStops&&Array.isArray(e.options.tabStops)&&(A=`<a:tabLst>${e.options.tabStops.map(d=>`<a:tab pos="${M(d.position||1)}" algn="${d.alignment||
"l"}"/>`).join("")}</a:tabLst>`),o+=">"+s+l+i+A,t&&(o+=Xf(e.options,!0)),o+="</"+c+">"}return o}function Xf(e,t){var a;let r="",i=t?"a:defRPr":"a:rPr";if(r+="<"+
i+' lang="'+(e.lang?e.lang:"en-US")+'"'+(e.lang?' altLang="en-US"':""),r+=e.fontSize?` sz="${Math.round(e.fontSize*100)}"`:"",r+=e?.bold?` b="${e.bold?"1":"0"}"`:
"",r+=e?.italic?` i="${e.italic?"1":"0"}"`:"",r+=e?.strike?` strike="${typeof e.strike=="string"?e.strike:"sngStrike"}"`:"",typeof e.underline=="object"&&(!((a=
e.underline)===null||a===void 0)&&a.style)?r+=` u="${e.underline.style}"`:typeof e.underline=="string"?r+=` u="${String(e.underline)}"`:e.hyperlink&&(r+=' u="sn\
g"'),e.baseline?r+=` baseline="${Math.round(e.baseline*50)}"`:e.subscript?r+=' baseline="-40000"':e.superscript&&(r+=' baseline="30000"'),r+=e.charSpacing?` spc\
="${Math.round(e.charSpacing*100)}" kern="0"`:"",r+=' dirty="0">',(e.color||e.fontFace||e.outline||typeof e.underline=="object"&&e.underline.color)&&(e.outline&&
typeof e.outline=="object"&&(r+=`<a:ln w="${R(e.outline.size||.75)}">${Fe(e.outline.color||"FFFFFF")}</a:ln>`),e.color&&(r+=Fe({color:e.color,transparency:e.transparency})),
e.highlight&&(r+=`<a:highlight>${U(e.highlight)}</a:highlight>`),typeof e.underline=="object"&&e.underline.color&&(r+=`<a:uFill>${Fe(e.underline.color)}</a:uFil\
l>`),e.glow&&(r+=`<a:effectLst>${Dg(e.glow,Cg)}</a:effectLst>`),e.fontFace&&(r+=`<a:latin typeface="${e.fontFace}" pitchFamily="34" charset="0"/><a:ea typeface=\
"${e.fontFace}" pitchFamily="34" charset="-122"/><a:cs typeface="${e.fontFace}" pitchFamily="34" charset="-120"/>`)),e.hyperlink){if(typeof e.hyperlink!="object")
throw new Error("ERROR: text `hyperlink` option should be an object. Ex: `hyperlink:{url:'https://github.com'}` ");if(!e.hyperlink.url&&!e.hyperlink.slide)throw new Error(
"ERROR: 'hyperlink requires either `url` or `slide`'");e.hyperlink.url?r+=`<a:hlinkClick r:id="rId${e.hyperlink._rId}" invalidUrl="" action="" tgtFrame="" toolt\
ip="${e.hyperlink.tooltip?T(e.hyperlink.tooltip):""}" history="1" highlightClick="0" endSnd="0"${e.color?">":"/>"}`:e.hyperlink.slide&&(r+=`<a:hlinkClick r:id="\
rId${e.hyperlink._rId}" action="ppaction://hlinksldjump" tooltip="${e.hyperlink.tooltip?T(e.hyperlink.tooltip):""}"${e.color?">":"/>"}`),e.color&&(r+=" <a:extLs\
t>",r+='  <a:ext uri="{A12FA001-AC4F-418D-AE19-62706E023703}">',r+='   <ahyp:hlinkClr xmlns:ahyp="http://schemas.microsoft.com/office/drawing/2018/hyperlinkcolo\
r" val="tx"/>',r+="  </a:ext>",r+=" </a:extLst>",r+="</a:hlinkClick>")}return r+=`</${i}>`,r}function Ug(e){return e.text?`<a:r>${Xf(e.options,!1)}<a:t>${T(e.text)}\
</a:t></a:r>`:""}function Og(e){let t="<a:bodyPr";return e&&e._type===E.text&&e.options._bodyProp?(t+=e.options._bodyProp.wrap?' wrap="square"':' wrap="none"',(e.
options._bodyProp.lIns||e.options._bodyProp.lIns===0)&&(t+=` lIns="${e.options._bodyProp.lIns}"`),(e.options._bodyProp.tIns||e.options._bodyProp.tIns===0)&&(t+=
` tIns="${e.options._bodyProp.tIns}"`),(e.options._bodyProp.rIns||e.options._bodyProp.rIns===0)&&(t+=` rIns="${e.options._bodyProp.rIns}"`),(e.options._bodyProp.
bIns||e.options._bodyProp.bIns===0)&&(t+=` bIns="${e.options._bodyProp.bIns}"`),t+=' rtlCol="0"',e.options._bodyProp.anchor&&(t+=' anchor="'+e.options._bodyProp.
anchor+'"'),e.options._bodyProp.vert&&(t+=' vert="'+e.options._bodyProp.vert+'"'),t+=">",e.options.fit&&(e.options.fit==="none"?t+="":e.options.fit==="shrink"?t+=
"<a:normAutofit/>":e.options.fit==="resize"&&(t+="<a:spAutoFit/>")),e.options.shrinkText&&(t+="<a:normAutofit/>"),t+=e.options._bodyProp.autoFit?"<a:spAutoFit/>":
"",t+="</a:bodyPr>"):(t+=' wrap="square" rtlCol="0">',t+="</a:bodyPr>"),e._type===E.tablecell?"<a:bodyPr/>":t}function Tf(e){let t=e.options||{},a=[],r=[];if(t&&
e._type!==E.tablecell&&(typeof e.text>"u"||e.text===null))return"";let i=e._type===E.tablecell?"<a:txBody>":"<p:txBody>";i+=Og(e),t.h===0&&t.line&&t.align?i+='<\
a:lstStyle><a:lvl1pPr algn="l"/></a:lstStyle>':e._type==="placeholder"?i+=`<a:lstStyle>${Rf(e,!0)}</a:lstStyle>`:i+="<a:lstStyle/>",typeof e.text=="string"||typeof e.
text=="number"?a.push({text:e.text.toString(),options:t||{}}):e.text&&!Array.isArray(e.text)&&typeof e.text=="object"&&Object.keys(e.text).includes("text")?a.push(
{text:e.text||"",options:e.options||{}}):Array.isArray(e.text)&&(a=e.text.map(A=>({text:A.text,options:A.options}))),a.forEach((A,c)=>{A.text||(A.text=""),A.options=
A.options||t||{},c===0&&A.options&&!A.options.bullet&&t.bullet&&(A.options.bullet=t.bullet),(typeof A.text=="string"||typeof A.text=="number")&&(A.text=A.text.toString().
replace(/\r*\n/g,le)),A.text.includes(le)&&A.text.match(/\n$/g)===null?A.text.split(le).forEach(n=>{A.options.breakLine=!0,r.push({text:n,options:A.options})}):
r.push(A)});let s=[],l=[];return r.forEach((A,c)=>{l.length>0&&(A.options.align||t.align)?A.options.align!==r[c-1].options.align&&(s.push(l),l=[]):l.length>0&&A.
options.bullet&&l.length>0&&(s.push(l),l=[],A.options.breakLine=!1),l.push(A),l.length>0&&A.options.breakLine&&c+1<r.length&&(s.push(l),l=[]),c+1===r.length&&s.
push(l)}),s.forEach(A=>{var c;let n=!1;i+="<a:p>";let o=`<a:pPr ${!((c=A[0].options)===null||c===void 0)&&c.rtlMode?' rtl="1" ':""}`;A.forEach((f,d)=>{f.options.
_lineIdx=d,d>0&&f.options.softBreakBefore&&(i+="<a:br/>"),f.options.align=f.options.align||t.align,f.options.lineSpacing=f.options.lineSpacing||t.lineSpacing,f.
options.lineSpacingMultiple=f.options.lineSpacingMultiple||t.lineSpacingMultiple,f.options.indentLevel=f.options.indentLevel||t.indentLevel,f.options.paraSpaceBefore=
f.options.paraSpaceBefore||t.paraSpaceBefore,f.options.paraSpaceAfter=f.options.paraSpaceAfter||t.paraSpaceAfter,o=Rf(f,!1),i+=o.replace("<a:pPr></a:pPr>",""),Object.
entries(t).filter(([h])=>!(f.options.hyperlink&&h==="color")).forEach(([h,u])=>{h!=="bullet"&&!f.options[h]&&(f.options[h]=u)}),i+=Ug(f),(!f.text&&t.fontSize||f.
options.fontSize)&&(n=!0,t.fontSize=t.fontSize||f.options.fontSize)}),e._type===E.tablecell&&(t.fontSize||t.fontFace)?t.fontFace?(i+=`<a:endParaRPr lang="${t.lang||
"en-US"}"`+(t.fontSize?` sz="${Math.round(t.fontSize*100)}"`:"")+' dirty="0">',i+=`<a:latin typeface="${t.fontFace}" charset="0"/>`,i+=`<a:ea typeface="${t.fontFace}\
" charset="0"/>`,i+=`<a:cs typeface="${t.fontFace}" charset="0"/>`,i+="</a:endParaRPr>"):i+=`<a:endParaRPr lang="${t.lang||"en-US"}"`+(t.fontSize?` sz="${Math.round(
t.fontSize*100)}"`:"")+' dirty="0"/>':n?i+=`<a:endParaRPr lang="${t.lang||"en-US"}"`+(t.fontSize?` sz="${Math.round(t.fontSize*100)}"`:"")+' dirty="0"/>':i+=`<a\
:endParaRPr lang="${t.lang||"en-US"}" dirty="0"/>`,i+="</a:p>"}),i.indexOf("<a:p>")===-1&&(i+="<a:p><a:endParaRPr/></a:p>"),i+=e._type===E.tablecell?"</a:txBody\
>":"</p:txBody>",i}function bi(e){var t,a;if(!e)return"";let r=!((t=e.options)===null||t===void 0)&&t._placeholderIdx?e.options._placeholderIdx:"",i=!((a=e.options)===
null||a===void 0)&&a._placeholderType?e.options._placeholderType:"",s=i&&br[i]?br[i].toString():"";return`<p:ph
		${r?' idx="'+r.toString()+'"':""}
		${s&&br[s]?` type="${s}"`:""}
		${e.text&&e.text.length>0?' hasCustomPrompt="1"':""}
		/>`}function Xg(e,t,a){let r='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'+le;return r+='<Types xmlns="http://schemas.openxmlformats.org/package/2\
006/content-types">',r+='<Default Extension="xml" ContentType="application/xml"/>',r+='<Default Extension="rels" ContentType="application/vnd.openxmlformats-pac\
kage.relationships+xml"/>',r+='<Default Extension="jpeg" ContentType="image/jpeg"/>',r+='<Default Extension="jpg" ContentType="image/jpg"/>',r+='<Default Extens\
ion="svg" ContentType="image/svg+xml"/>',r+='<Default Extension="png" ContentType="image/png"/>',r+='<Default Extension="gif" ContentType="image/gif"/>',r+='<De\
fault Extension="m4v" ContentType="video/mp4"/>',r+='<Default Extension="mp4" ContentType="video/mp4"/>',e.forEach(i=>{(i._relsMedia||[]).forEach(s=>{s.type!=="\
image"&&s.type!=="online"&&s.type!=="chart"&&s.extn!=="m4v"&&!r.includes(s.type)&&(r+='<Default Extension="'+s.extn+'" ContentType="'+s.type+'"/>')})}),r+='<Def\
ault Extension="vml" ContentType="application/vnd.openxmlformats-officedocument.vmlDrawing"/>',r+='<Default Extension="xlsx" ContentType="application/vnd.openxm\
lformats-officedocument.spreadsheetml.sheet"/>',r+='<Override PartName="/ppt/presentation.xml" ContentType="application/vnd.openxmlformats-officedocument.presen\
tationml.presentation.main+xml"/>',r+='<Override PartName="/ppt/notesMasters/notesMaster1.xml" ContentType="application/vnd.openxmlformats-officedocument.presen\
tationml.notesMaster+xml"/>',e.forEach((i,s)=>{r+=`<Override PartName="/ppt/slideMasters/slideMaster${s+1}.xml" ContentType="application/vnd.openxmlformats-offi\
cedocument.presentationml.slideMaster+xml"/>`,r+=`<Override PartName="/ppt/slides/slide${s+1}.xml" ContentType="application/vnd.openxmlformats-officedocument.pr\
esentationml.slide+xml"/>`,i._relsChart.forEach(l=>{r+=`<Override PartName="${l.Target}" ContentType="application/vnd.openxmlformats-officedocument.drawingml.ch\
art+xml"/>`})}),r+='<Override PartName="/ppt/presProps.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.presProps+xml"/>',r+='<Ove\
rride PartName="/ppt/viewProps.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.viewProps+xml"/>',r+='<Override PartName="/ppt/the\
me/theme1.xml" ContentType="application/vnd.openxmlformats-officedocument.theme+xml"/>',r+='<Override PartName="/ppt/tableStyles.xml" ContentType="application/v\
nd.openxmlformats-officedocument.presentationml.tableStyles+xml"/>',t.forEach((i,s)=>{r+=`<Override PartName="/ppt/slideLayouts/slideLayout${s+1}.xml" ContentTy\
pe="application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml"/>`,(i._relsChart||[]).forEach(l=>{r+=' <Override PartName="'+l.Target+'" Conte\
ntType="application/vnd.openxmlformats-officedocument.drawingml.chart+xml"/>'})}),e.forEach((i,s)=>{r+=`<Override PartName="/ppt/notesSlides/notesSlide${s+1}.xm\
l" ContentType="application/vnd.openxmlformats-officedocument.presentationml.notesSlide+xml"/>`}),a._relsChart.forEach(i=>{r+=' <Override PartName="'+i.Target+'\
" ContentType="application/vnd.openxmlformats-officedocument.drawingml.chart+xml"/>'}),a._relsMedia.forEach(i=>{i.type!=="image"&&i.type!=="online"&&i.type!=="c\
hart"&&i.extn!=="m4v"&&!r.includes(i.type)&&(r+=' <Default Extension="'+i.extn+'" ContentType="'+i.type+'"/>')}),r+=' <Override PartName="/docProps/core.xml" Co\
ntentType="application/vnd.openxmlformats-package.core-properties+xml"/>',r+=' <Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformat\
s-officedocument.extended-properties+xml"/>',r+="</Types>",r}function Wg(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${le}<Relationships xml\
ns="http://schemas.openxmlformats.org/package/2006/relationships">
		<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/>
		<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>
		<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="ppt/presentation.xml"/>
		</Relationships>`}function Gg(e,t){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${le}<Properties xmlns="http://schemas.openxmlformats.org/off\
iceDocument/2006/extended-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">
	<TotalTime>0</TotalTime>
	<Words>0</Words>
	<Application>Microsoft Office PowerPoint</Application>
	<PresentationFormat>On-screen Show (16:9)</PresentationFormat>
	<Paragraphs>0</Paragraphs>
	<Slides>${e.length}</Slides>
	<Notes>${e.length}</Notes>
	<HiddenSlides>0</HiddenSlides>
	<MMClips>0</MMClips>
	<ScaleCrop>false</ScaleCrop>
	<HeadingPairs>
		<vt:vector size="6" baseType="variant">
			<vt:variant><vt:lpstr>Fonts Used</vt:lpstr></vt:variant>
			<vt:variant><vt:i4>2</vt:i4></vt:variant>
			<vt:variant><vt:lpstr>Theme</vt:lpstr></vt:variant>
			<vt:variant><vt:i4>1</vt:i4></vt:variant>
			<vt:variant><vt:lpstr>Slide Titles</vt:lpstr></vt:variant>
			<vt:variant><vt:i4>${e.length}</vt:i4></vt:variant>
		</vt:vector>
	</HeadingPairs>
	<TitlesOfParts>
		<vt:vector size="${e.length+1+2}" baseType="lpstr">
			<vt:lpstr>Arial</vt:lpstr>
			<vt:lpstr>Calibri</vt:lpstr>
			<vt:lpstr>Office Theme</vt:lpstr>
			${e.map((a,r)=>`<vt:lpstr>Slide ${r+1}</vt:lpstr>`).join("")}
		</vt:vector>
	</TitlesOfParts>
	<Company>${t}</Company>
	<LinksUpToDate>false</LinksUpToDate>
	<SharedDoc>false</SharedDoc>
	<HyperlinksChanged>false</HyperlinksChanged>
	<AppVersion>16.0000</AppVersion>
	</Properties>`}function qg(e,t,a,r){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
	<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms\
="http://purl.org/dc/terms/" xmlns:dcmitype="http://purl.org/dc/dcmitype/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
		<dc:title>${T(e)}</dc:title>
		<dc:subject>${T(t)}</dc:subject>
		<dc:creator>${T(a)}</dc:creator>
		<cp:lastModifiedBy>${T(a)}</cp:lastModifiedBy>
		<cp:revision>${r}</cp:revision>
		<dcterms:created xsi:type="dcterms:W3CDTF">${new Date().toISOString().replace(/\.\d\d\dZ/,"Z")}</dcterms:created>
		<dcterms:modified xsi:type="dcterms:W3CDTF">${new Date().toISOString().replace(/\.\d\d\dZ/,"Z")}</dcterms:modified>
	</cp:coreProperties>`}function Qg(e){let t=1,a='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'+le;a+='<Relationships xmlns="http://schemas.openxmlfor\
mats.org/package/2006/relationships">',a+='<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideMaster" Target\
="slideMasters/slideMaster1.xml"/>';for(let r=1;r<=e.length;r++)a+=`<Relationship Id="rId${++t}" Type="http://schemas.openxmlformats.org/officeDocument/2006/rel\
ationships/slide" Target="slides/slide${r}.xml"/>`;return t++,a+=`<Relationship Id="rId${t+0}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relat\
ionships/notesMaster" Target="notesMasters/notesMaster1.xml"/><Relationship Id="rId${t+1}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relations\
hips/presProps" Target="presProps.xml"/><Relationship Id="rId${t+2}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/viewProps" Target\
="viewProps.xml"/><Relationship Id="rId${t+3}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme" Target="theme/theme1.xml"/><Rela\
tionship Id="rId${t+4}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/tableStyles" Target="tableStyles.xml"/></Relationships>`,a}function Vg(e){
return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${le}<p:sld xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schema\
s.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"${e?.hidden?' show="0"':""}>${Ho(e)}\
<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>`}function Hg(e){let t="";return e._slideObjects.forEach(a=>{a._type===E.notes&&(t+=a?.text&&a.text[0]?a.
text[0].text:"")}),t.replace(/\r*\n/g,le)}function Yg(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${le}<p:notesMaster xmlns:a="http://schema\
s.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.o\
rg/presentationml/2006/main"><p:cSld><p:bg><p:bgRef idx="1001"><a:schemeClr val="bg1"/></p:bgRef></p:bg><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGr\
pSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/><a:chOff x="0" y="0"/><a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr><p\
:sp><p:nvSpPr><p:cNvPr id="2" name="Header Placeholder 1"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="hdr" sz="quarter"/></p:nvPr></p:nvSp\
Pr><p:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="2971800" cy="458788"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr><p:txBody><a:bodyPr ver\
t="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0"/><a:lstStyle><a:lvl1pPr algn="l"><a:defRPr sz="1200"/></a:lvl1pPr></a:lstStyle><a:p><a:e\
ndParaRPr lang="en-US"/></a:p></p:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="3" name="Date Placeholder 2"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr>\
<p:ph type="dt" idx="1"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="3884613" y="0"/><a:ext cx="2971800" cy="458788"/></a:xfrm><a:prstGeom prst="rect"><a:avLs\
t/></a:prstGeom></p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0"/><a:lstStyle><a:lvl1pPr algn="r"><a:defR\
Pr sz="1200"/></a:lvl1pPr></a:lstStyle><a:p><a:fld id="{5282F153-3F37-0F45-9E97-73ACFA13230C}" type="datetimeFigureOut"><a:rPr lang="en-US"/><a:t>7/23/19</a:t><\
/a:fld><a:endParaRPr lang="en-US"/></a:p></p:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="4" name="Slide Image Placeholder 3"/><p:cNvSpPr><a:spLocks noGrp="1" noR\
ot="1" noChangeAspect="1"/></p:cNvSpPr><p:nvPr><p:ph type="sldImg" idx="2"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="685800" y="1143000"/><a:ext cx="548640\
0" cy="3086100"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:noFill/><a:ln w="12700"><a:solidFill><a:prstClr val="black"/></a:solidFill></a:ln></\
p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0" anchor="ctr"/><a:lstStyle/><a:p><a:endParaRPr lang="en-US"\
/></a:p></p:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="5" name="Notes Placeholder 4"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="body" sz=\
"quarter" idx="3"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="685800" y="4400550"/><a:ext cx="5486400" cy="3600450"/></a:xfrm><a:prstGeom prst="rect"><a:avLs\
t/></a:prstGeom></p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0"/><a:lstStyle/><a:p><a:pPr lvl="0"/><a:r>\
<a:rPr lang="en-US"/><a:t>Click to edit Master text styles</a:t></a:r></a:p><a:p><a:pPr lvl="1"/><a:r><a:rPr lang="en-US"/><a:t>Second level</a:t></a:r></a:p><a\
:p><a:pPr lvl="2"/><a:r><a:rPr lang="en-US"/><a:t>Third level</a:t></a:r></a:p><a:p><a:pPr lvl="3"/><a:r><a:rPr lang="en-US"/><a:t>Fourth level</a:t></a:r></a:p\
><a:p><a:pPr lvl="4"/><a:r><a:rPr lang="en-US"/><a:t>Fifth level</a:t></a:r></a:p></p:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="6" name="Footer Placeholder 5"/\
><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="ftr" sz="quarter" idx="4"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="0" y="8685213"/><a:ex\
t cx="2971800" cy="458787"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="914\
40" bIns="45720" rtlCol="0" anchor="b"/><a:lstStyle><a:lvl1pPr algn="l"><a:defRPr sz="1200"/></a:lvl1pPr></a:lstStyle><a:p><a:endParaRPr lang="en-US"/></a:p></p\
:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="7" name="Slide Number Placeholder 6"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="sldNum" sz="q\
uarter" idx="5"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="3884613" y="8685213"/><a:ext cx="2971800" cy="458787"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/\
></a:prstGeom></p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0" anchor="b"/><a:lstStyle><a:lvl1pPr algn="r\
"><a:defRPr sz="1200"/></a:lvl1pPr></a:lstStyle><a:p><a:fld id="{CE5E9CC1-C706-0F49-92D6-E571CC5EEA8F}" type="slidenum"><a:rPr lang="en-US"/><a:t>\u2039#\u203A</a:t></a:f\
ld><a:endParaRPr lang="en-US"/></a:p></p:txBody></p:sp></p:spTree><p:extLst><p:ext uri="{BB962C8B-B14F-4D97-AF65-F5344CB8AC3E}"><p14:creationId xmlns:p14="http:\
//schemas.microsoft.com/office/powerpoint/2010/main" val="1024086991"/></p:ext></p:extLst></p:cSld><p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="ac\
cent1" accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/><p:notesStyle><a:lvl1pPr mar\
L="0" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:so\
lidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl1pPr><a:lvl2pPr marL="457200" algn="l" defTabSz="914400"\
 rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-l\
t"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl2pPr><a:lvl3pPr marL="914400" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk=\
"0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:\
cs typeface="+mn-cs"/></a:defRPr></a:lvl3pPr><a:lvl4pPr marL="1371600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr \
sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRP\
r></a:lvl4pPr><a:lvl5pPr marL="1828800" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidF\
ill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl5pPr><a:lvl6pPr marL="\
2286000" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a\
:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl6pPr><a:lvl7pPr marL="2743200" algn="l" defTabSz="914\
400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+\
mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl7pPr><a:lvl8pPr marL="3200400" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinL\
nBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"\
/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl8pPr><a:lvl9pPr marL="3657600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:de\
fRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:\
defRPr></a:lvl9pPr></p:notesStyle></p:notesMaster>`}function Zg(e){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${le}<p:notes xmlns:a="http://s\
chemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlform\
ats.org/presentationml/2006/main"><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm><a:off x="0" \
y="0"/><a:ext cx="0" cy="0"/><a:chOff x="0" y="0"/><a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr><p:sp><p:nvSpPr><p:cNvPr id="2" name="Slide Image Placeholder 1"\
/><p:cNvSpPr><a:spLocks noGrp="1" noRot="1" noChangeAspect="1"/></p:cNvSpPr><p:nvPr><p:ph type="sldImg"/></p:nvPr></p:nvSpPr><p:spPr/></p:sp><p:sp><p:nvSpPr><p:\
cNvPr id="3" name="Notes Placeholder 2"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody>\
<a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" dirty="0"/><a:t>${T(Hg(e))}</a:t></a:r><a:endParaRPr lang="en-US" dirty="0"/></a:p></p:txBody></p:sp><p:sp\
><p:nvSpPr><p:cNvPr id="4" name="Slide Number Placeholder 3"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="sldNum" sz="quarter" idx="10"/></\
p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:fld id="${Mf}" type="slidenum"><a:rPr lang="en-US"/><a:t>${e._slideNum}</a:t></a:fld><a:end\
ParaRPr lang="en-US"/></a:p></p:txBody></p:sp></p:spTree><p:extLst><p:ext uri="{BB962C8B-B14F-4D97-AF65-F5344CB8AC3E}"><p14:creationId xmlns:p14="http://schemas\
.microsoft.com/office/powerpoint/2010/main" val="1024086991"/></p:ext></p:extLst></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:notes>`}function Jg(e){
return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
		<p:sldLayout xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xml\
ns:p="http://schemas.openxmlformats.org/presentationml/2006/main" preserve="1">
		${Ho(e)}
		<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>`}function Kg(e,t){let a=t.map((i,s)=>`<p:sldLayoutId id="${xg+s}" r:id="rId${e._rels.length+s+1}\
"/>`),r='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'+le;return r+='<p:sldMaster xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xml\
ns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main">',r+=Ho(e),r+='<\
p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hli\
nk="hlink" folHlink="folHlink"/>',r+="<p:sldLayoutIdLst>"+a.join("")+"</p:sldLayoutIdLst>",r+='<p:hf sldNum="0" hdr="0" ftr="0" dt="0"/>',r+='<p:txStyles> <p:ti\
tleStyle>  <a:lvl1pPr algn="ctr" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="0"/></a:spcBef><a:buNone/><a:def\
RPr sz="4400" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mj-lt"/><a:ea typeface="+mj-ea"/><a:cs typeface="+mj-cs"/></a:d\
efRPr></a:lvl1pPr> </p:titleStyle> <p:bodyStyle>  <a:lvl1pPr marL="342900" indent="-342900" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangin\
gPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="3200" kern="12\
00"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl1pPr>  <a\
:lvl2pPr marL="742950" indent="-285750" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcB\
ef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2013"/><a:defRPr sz="2800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFi\
ll><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl2pPr>  <a:lvl3pPr marL="1143000" indent="-228600" algn="l" de\
fTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" char\
set="0"/><a:buChar char="\u2022"/><a:defRPr sz="2400" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-\
ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl3pPr>  <a:lvl4pPr marL="1600200" indent="-228600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" \
hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2013"/><a:defRPr sz="2000" ke\
rn="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl4pP\
r>  <a:lvl5pPr marL="2057400" indent="-228600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/><\
/a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\xBB"/><a:defRPr sz="2000" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:\
solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl5pPr>  <a:lvl6pPr marL="2514600" indent="-228600" algn\
="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="3\
4" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="2000" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typefac\
e="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl6pPr>  <a:lvl7pPr marL="2971800" indent="-228600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnB\
rk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="2\
000" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a\
:lvl7pPr>  <a:lvl8pPr marL="3429000" indent="-228600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20\
000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="2000" kern="1200"><a:solidFill><a:schemeClr val="tx1\
"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl8pPr>  <a:lvl9pPr marL="3886200" indent="-22860\
0" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFa\
mily="34" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="2000" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea \
typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl9pPr> </p:bodyStyle> <p:otherStyle>  <a:defPPr><a:defRPr lang="en-US"/></a:defPPr>  <a:lvl1pPr mar\
L="0" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:so\
lidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl1pPr>  <a:lvl2pPr marL="457200" algn="l" defTabSz="91440\
0" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn\
-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl2pPr>  <a:lvl3pPr marL="914400" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLn\
Brk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/\
><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl3pPr>  <a:lvl4pPr marL="1371600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:d\
efRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a\
:defRPr></a:lvl4pPr>  <a:lvl5pPr marL="1828800" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><\
a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl5pPr>  <a:lvl6\
pPr marL="2286000" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val=\
"tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl6pPr>  <a:lvl7pPr marL="2743200" algn="l" d\
efTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin\
 typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl7pPr>  <a:lvl8pPr marL="3200400" algn="l" defTabSz="914400" rtl="0" eaLn\
Brk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typ\
eface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl8pPr>  <a:lvl9pPr marL="3657600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangin\
gPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typefac\
e="+mn-cs"/></a:defRPr></a:lvl9pPr> </p:otherStyle></p:txStyles>',r+="</p:sldMaster>",r}function jg(e,t){return Yo(t[e-1],[{target:"../slideMasters/slideMaster1\
.xml",type:"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideMaster"}])}function $g(e,t,a){return Yo(e[a-1],[{target:`../slideLayouts/sl\
ideLayout${rm(e,t,a)}.xml`,type:"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideLayout"},{target:`../notesSlides/notesSlide${a}.xml`,type:"\
http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesSlide"}])}function em(e){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\

		<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
			<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesMaster" Target="../notesMasters/notesMaster1.xml"/>
			<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide" Target="../slides/slide${e}.xml"/>
		</Relationships>`}function tm(e,t){let a=t.map((r,i)=>({target:`../slideLayouts/slideLayout${i+1}.xml`,type:"http://schemas.openxmlformats.org/officeDocument/\
2006/relationships/slideLayout"}));return a.push({target:"../theme/theme1.xml",type:"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme"}),
Yo(e,a)}function am(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${le}<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/re\
lationships">
		<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme" Target="../theme/theme1.xml"/>
		</Relationships>`}function rm(e,t,a){for(let r=0;r<t.length;r++)if(t[r]._name===e[a-1]._slideLayout._name)return r+1;return 1}function im(e){var t,a,r,i;let s=!((t=
e.theme)===null||t===void 0)&&t.headFontFace?`<a:latin typeface="${(a=e.theme)===null||a===void 0?void 0:a.headFontFace}"/>`:'<a:latin typeface="Calibri Light" \
panose="020F0302020204030204"/>',l=!((r=e.theme)===null||r===void 0)&&r.bodyFontFace?`<a:latin typeface="${(i=e.theme)===null||i===void 0?void 0:i.bodyFontFace}\
"/>`:'<a:latin typeface="Calibri" panose="020F0502020204030204"/>';return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><a:theme xmlns:a="http://schema\
s.openxmlformats.org/drawingml/2006/main" name="Office Theme"><a:themeElements><a:clrScheme name="Office"><a:dk1><a:sysClr val="windowText" lastClr="000000"/></\
a:dk1><a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1><a:dk2><a:srgbClr val="44546A"/></a:dk2><a:lt2><a:srgbClr val="E7E6E6"/></a:lt2><a:accent1><a:srgb\
Clr val="4472C4"/></a:accent1><a:accent2><a:srgbClr val="ED7D31"/></a:accent2><a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4><a:srgbClr val="FFC000"\
/></a:accent4><a:accent5><a:srgbClr val="5B9BD5"/></a:accent5><a:accent6><a:srgbClr val="70AD47"/></a:accent6><a:hlink><a:srgbClr val="0563C1"/></a:hlink><a:fol\
Hlink><a:srgbClr val="954F72"/></a:folHlink></a:clrScheme><a:fontScheme name="Office"><a:majorFont>${s}<a:ea typeface=""/><a:cs typeface=""/><a:font script="Jpa\
n" typeface="\u6E38\u30B4\u30B7\u30C3\u30AF Light"/><a:font script="Hang" typeface="\uB9D1\uC740 \uACE0\uB515"/><a:font script="Hans" typeface="\u7B49\u7EBF Light"/><a:font script="Hant" typeface="\u65B0\u7D30\u660E\u9AD4"/><a:font scr\
ipt="Arab" typeface="Times New Roman"/><a:font script="Hebr" typeface="Times New Roman"/><a:font script="Thai" typeface="Angsana New"/><a:font script="Ethi" typ\
eface="Nyala"/><a:font script="Beng" typeface="Vrinda"/><a:font script="Gujr" typeface="Shruti"/><a:font script="Khmr" typeface="MoolBoran"/><a:font script="Knd\
a" typeface="Tunga"/><a:font script="Guru" typeface="Raavi"/><a:font script="Cans" typeface="Euphemia"/><a:font script="Cher" typeface="Plantagenet Cherokee"/><\
a:font script="Yiii" typeface="Microsoft Yi Baiti"/><a:font script="Tibt" typeface="Microsoft Himalaya"/><a:font script="Thaa" typeface="MV Boli"/><a:font scrip\
t="Deva" typeface="Mangal"/><a:font script="Telu" typeface="Gautami"/><a:font script="Taml" typeface="Latha"/><a:font script="Syrc" typeface="Estrangelo Edessa"\
/><a:font script="Orya" typeface="Kalinga"/><a:font script="Mlym" typeface="Kartika"/><a:font script="Laoo" typeface="DokChampa"/><a:font script="Sinh" typeface\
="Iskoola Pota"/><a:font script="Mong" typeface="Mongolian Baiti"/><a:font script="Viet" typeface="Times New Roman"/><a:font script="Uigh" typeface="Microsoft U\
ighur"/><a:font script="Geor" typeface="Sylfaen"/><a:font script="Armn" typeface="Arial"/><a:font script="Bugi" typeface="Leelawadee UI"/><a:font script="Bopo" \
typeface="Microsoft JhengHei"/><a:font script="Java" typeface="Javanese Text"/><a:font script="Lisu" typeface="Segoe UI"/><a:font script="Mymr" typeface="Myanma\
r Text"/><a:font script="Nkoo" typeface="Ebrima"/><a:font script="Olck" typeface="Nirmala UI"/><a:font script="Osma" typeface="Ebrima"/><a:font script="Phag" ty\
peface="Phagspa"/><a:font script="Syrn" typeface="Estrangelo Edessa"/><a:font script="Syrj" typeface="Estrangelo Edessa"/><a:font script="Syre" typeface="Estran\
gelo Edessa"/><a:font script="Sora" typeface="Nirmala UI"/><a:font script="Tale" typeface="Microsoft Tai Le"/><a:font script="Talu" typeface="Microsoft New Tai \
Lue"/><a:font script="Tfng" typeface="Ebrima"/></a:majorFont><a:minorFont>${l}<a:ea typeface=""/><a:cs typeface=""/><a:font script="Jpan" typeface="\u6E38\u30B4\u30B7\u30C3\u30AF"/><a:f\
ont script="Hang" typeface="\uB9D1\uC740 \uACE0\uB515"/><a:font script="Hans" typeface="\u7B49\u7EBF"/><a:font script="Hant" typeface="\u65B0\u7D30\u660E\u9AD4"/><a:font script="Arab" typeface="Arial"/><a:font \
script="Hebr" typeface="Arial"/><a:font script="Thai" typeface="Cordia New"/><a:font script="Ethi" typeface="Nyala"/><a:font script="Beng" typeface="Vrinda"/><a\
:font script="Gujr" typeface="Shruti"/><a:font script="Khmr" typeface="DaunPenh"/><a:font script="Knda" typeface="Tunga"/><a:font script="Guru" typeface="Raavi"\
/><a:font script="Cans" typeface="Euphemia"/><a:font script="Cher" typeface="Plantagenet Cherokee"/><a:font script="Yiii" typeface="Microsoft Yi Baiti"/><a:font\
 script="Tibt" typeface="Microsoft Himalaya"/><a:font script="Thaa" typeface="MV Boli"/><a:font script="Deva" typeface="Mangal"/><a:font script="Telu" typeface=\
"Gautami"/><a:font script="Taml" typeface="Latha"/><a:font script="Syrc" typeface="Estrangelo Edessa"/><a:font script="Orya" typeface="Kalinga"/><a:font script=\
"Mlym" typeface="Kartika"/><a:font script="Laoo" typeface="DokChampa"/><a:font script="Sinh" typeface="Iskoola Pota"/><a:font script="Mong" typeface="Mongolian \
Baiti"/><a:font script="Viet" typeface="Arial"/><a:font script="Uigh" typeface="Microsoft Uighur"/><a:font script="Geor" typeface="Sylfaen"/><a:font script="Arm\
n" typeface="Arial"/><a:font script="Bugi" typeface="Leelawadee UI"/><a:font script="Bopo" typeface="Microsoft JhengHei"/><a:font script="Java" typeface="Javane\
se Text"/><a:font script="Lisu" typeface="Segoe UI"/><a:font script="Mymr" typeface="Myanmar Text"/><a:font script="Nkoo" typeface="Ebrima"/><a:font script="Olc\
k" typeface="Nirmala UI"/><a:font script="Osma" typeface="Ebrima"/><a:font script="Phag" typeface="Phagspa"/><a:font script="Syrn" typeface="Estrangelo Edessa"/\
><a:font script="Syrj" typeface="Estrangelo Edessa"/><a:font script="Syre" typeface="Estrangelo Edessa"/><a:font script="Sora" typeface="Nirmala UI"/><a:font sc\
ript="Tale" typeface="Microsoft Tai Le"/><a:font script="Talu" typeface="Microsoft New Tai Lue"/><a:font script="Tfng" typeface="Ebrima"/></a:minorFont></a:font\
Scheme><a:fmtScheme name="Office"><a:fillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:sc\
hemeClr val="phClr"><a:lumMod val="110000"/><a:satMod val="105000"/><a:tint val="67000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:lumM\
od val="105000"/><a:satMod val="103000"/><a:tint val="73000"/></a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:lumMod val="105000"/><a:satMod\
 val="109000"/><a:tint val="81000"/></a:schemeClr></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos\
="0"><a:schemeClr val="phClr"><a:satMod val="103000"/><a:lumMod val="102000"/><a:tint val="94000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phCl\
r"><a:satMod val="110000"/><a:lumMod val="100000"/><a:shade val="100000"/></a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:lumMod val="99000"\
/><a:satMod val="120000"/><a:shade val="78000"/></a:schemeClr></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill></a:fillStyleLst><a:lnStyleLst><a:l\
n w="6350" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln><a:ln w=\
"12700" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln><a:ln w="19\
050" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln></a:lnStyleLst\
><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst><a:outerShdw blurRad="5\
7150" dist="19050" dir="5400000" algn="ctr" rotWithShape="0"><a:srgbClr val="000000"><a:alpha val="63000"/></a:srgbClr></a:outerShdw></a:effectLst></a:effectSty\
le></a:effectStyleLst><a:bgFillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"><a:tint val="95000"/><a:satMo\
d val="170000"/></a:schemeClr></a:solidFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:schemeClr val="phClr"><a:tint val="93000"/><a:satMod val="150\
000"/><a:shade val="98000"/><a:lumMod val="102000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:tint val="98000"/><a:satMod val="130000"/\
><a:shade val="90000"/><a:lumMod val="103000"/></a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:shade val="63000"/><a:satMod val="120000"/></\
a:schemeClr></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill></a:bgFillStyleLst></a:fmtScheme></a:themeElements><a:objectDefaults/><a:extraClrSche\
meLst/><a:extLst><a:ext uri="{05A4C25C-085E-4340-85A3-A5531E510DB2}"><thm15:themeFamily xmlns:thm15="http://schemas.microsoft.com/office/thememl/2012/main" name\
="Office Theme" id="{62F939B6-93AF-4DB8-9C6B-D6C7DFDC589F}" vid="{4A3C46E8-61CC-4603-A589-7422A47A8E4A}"/></a:ext></a:extLst></a:theme>`}function nm(e){let t=`<\
?xml version="1.0" encoding="UTF-8" standalone="yes"?>${le}<p:presentation xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schem\
as.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main" ${e.rtlMode?'rtl="1"':""} saveSubs\
etFonts="1" autoCompressPictures="0">`;t+='<p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/></p:sldMasterIdLst>',t+="<p:sldIdLst>",e.slides.forEach(
a=>t+=`<p:sldId id="${a._slideId}" r:id="rId${a._rId}"/>`),t+="</p:sldIdLst>",t+=`<p:notesMasterIdLst><p:notesMasterId r:id="rId${e.slides.length+2}"/></p:notes\
MasterIdLst>`,t+=`<p:sldSz cx="${e.presLayout.width}" cy="${e.presLayout.height}"/>`,t+=`<p:notesSz cx="${e.presLayout.height}" cy="${e.presLayout.width}"/>`,t+=
"<p:defaultTextStyle>";for(let a=1;a<10;a++)t+=`<a:lvl${a}pPr marL="${(a-1)*457200}" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct=\
"1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-\
cs"/></a:defRPr></a:lvl${a}pPr>`;return t+="</p:defaultTextStyle>",e.sections&&e.sections.length>0&&(t+='<p:extLst><p:ext uri="{521415D9-36F7-43E2-AB2F-B90AF26B\
5E84}">',t+='<p14:sectionLst xmlns:p14="http://schemas.microsoft.com/office/powerpoint/2010/main">',e.sections.forEach(a=>{t+=`<p14:section name="${T(a.title)}"\
 id="{${Ci("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx")}}"><p14:sldIdLst>`,a._slides.forEach(r=>t+=`<p14:sldId id="${r._slideId}"/>`),t+="</p14:sldIdLst></p14:sectio\
n>"}),t+="</p14:sectionLst></p:ext>",t+='<p:ext uri="{EFAFB233-063F-42B5-8137-9DF3F51BA10A}"><p15:sldGuideLst xmlns:p15="http://schemas.microsoft.com/office/pow\
erpoint/2012/main"/></p:ext>',t+="</p:extLst>"),t+="</p:presentation>",t}function om(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${le}<p:pre\
sentationPr xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:\
p="http://schemas.openxmlformats.org/presentationml/2006/main"/>`}function sm(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${le}<a:tblStyleLs\
t xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" def="{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"/>`}function lm(){return`<?xml version="1.0" encod\
ing="UTF-8" standalone="yes"?>${le}<p:viewPr xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDo\
cument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"><p:normalViewPr horzBarState="maximized"><p:restoredLeft sz="156\
11"/><p:restoredTop sz="94610"/></p:normalViewPr><p:slideViewPr><p:cSldViewPr snapToGrid="0" snapToObjects="1"><p:cViewPr varScale="1"><p:scale><a:sx n="136" d=\
"100"/><a:sy n="136" d="100"/></p:scale><p:origin x="216" y="312"/></p:cViewPr><p:guideLst/></p:cSldViewPr></p:slideViewPr><p:notesTextViewPr><p:cViewPr><p:scal\
e><a:sx n="1" d="1"/><a:sy n="1" d="1"/></p:scale><p:origin x="0" y="0"/></p:cViewPr></p:notesTextViewPr><p:gridSpacing cx="76200" cy="76200"/></p:viewPr>`}var Am="\
4.0.1",Bi=class{set layout(t){let a=this.LAYOUTS[t];if(a)this._layout=t,this._presLayout=a;else throw new Error("UNKNOWN-LAYOUT")}get layout(){return this._layout}get version(){
return this._version}set author(t){this._author=t}get author(){return this._author}set company(t){this._company=t}get company(){return this._company}set revision(t){
this._revision=t}get revision(){return this._revision}set subject(t){this._subject=t}get subject(){return this._subject}set theme(t){this._theme=t}get theme(){return this.
_theme}set title(t){this._title=t}get title(){return this._title}set rtlMode(t){this._rtlMode=t}get rtlMode(){return this._rtlMode}get masterSlide(){return this.
_masterSlide}get slides(){return this._slides}get sections(){return this._sections}get slideLayouts(){return this._slideLayouts}get AlignH(){return this._alignH}get AlignV(){
return this._alignV}get ChartType(){return this._chartType}get OutputType(){return this._outputType}get presLayout(){return this._presLayout}get SchemeColor(){return this.
_schemeColor}get ShapeType(){return this._shapeType}get charts(){return this._charts}get colors(){return this._colors}get shapes(){return this._shapes}constructor(){
this._version=Am,this._alignH=Oo,this._alignV=Xo,this._chartType=zo,this._outputType=Io,this._schemeColor=De,this._shapeType=Uo,this._charts=w,this._colors=Li,this.
_shapes=_t,this.addNewSlide=s=>{let l=this.sections.length>0&&this.sections[this.sections.length-1]._slides.filter(A=>A._slideNum===this.slides[this.slides.length-
1]._slideNum).length>0;return s.sectionTitle=l?this.sections[this.sections.length-1].title:null,this.addSlide(s)},this.getSlide=s=>this.slides.filter(l=>l._slideNum===
s)[0],this.setSlideNumber=s=>{this.masterSlide._slideNumberProps=s,this.slideLayouts.filter(l=>l._name===Po)[0]._slideNumberProps=s},this.createChartMediaRels=(s,l,A)=>{
s._relsChart.forEach(c=>A.push(Pg(c,l))),s._relsMedia.forEach(c=>{if(c.type!=="online"&&c.type!=="hyperlink"){let n=c.data&&typeof c.data=="string"?c.data:"";!n.
includes(",")&&!n.includes(";")?n="image/png;base64,"+n:n.includes(",")?n.includes(";")||(n="image/png;"+n):n="image/png;base64,"+n,l.file(c.Target.replace("..",
"ppt"),n.split(",").pop(),{base64:!0})}})},this.writeFileToBrowser=(s,l)=>Be(this,void 0,void 0,function*(){let A=document.createElement("a");if(A.setAttribute(
"style","display:none;"),A.dataset.interception="off",document.body.appendChild(A),window.URL.createObjectURL){let c=window.URL.createObjectURL(new Blob([l],{type:"\
application/vnd.openxmlformats-officedocument.presentationml.presentation"}));return A.href=c,A.download=s,A.click(),setTimeout(()=>{window.URL.revokeObjectURL(
c),document.body.removeChild(A)},100),yield Promise.resolve(s)}}),this.exportPresentation=s=>Be(this,void 0,void 0,function*(){let l=[],A=[],c=new qo.default;return this.
slides.forEach(n=>{A=A.concat(ko(n))}),this.slideLayouts.forEach(n=>{A=A.concat(ko(n))}),A=A.concat(ko(this.masterSlide)),yield Promise.all(A).then(()=>Be(this,
void 0,void 0,function*(){return this.slides.forEach(n=>{n._slideLayout&&kg(n)}),c.folder("_rels"),c.folder("docProps"),c.folder("ppt").folder("_rels"),c.folder(
"ppt/charts").folder("_rels"),c.folder("ppt/embeddings"),c.folder("ppt/media"),c.folder("ppt/slideLayouts").folder("_rels"),c.folder("ppt/slideMasters").folder(
"_rels"),c.folder("ppt/slides").folder("_rels"),c.folder("ppt/theme"),c.folder("ppt/notesMasters").folder("_rels"),c.folder("ppt/notesSlides").folder("_rels"),c.
file("[Content_Types].xml",Xg(this.slides,this.slideLayouts,this.masterSlide)),c.file("_rels/.rels",Wg()),c.file("docProps/app.xml",Gg(this.slides,this.company)),
c.file("docProps/core.xml",qg(this.title,this.subject,this.author,this.revision)),c.file("ppt/_rels/presentation.xml.rels",Qg(this.slides)),c.file("ppt/theme/th\
eme1.xml",im(this)),c.file("ppt/presentation.xml",nm(this)),c.file("ppt/presProps.xml",om()),c.file("ppt/tableStyles.xml",sm()),c.file("ppt/viewProps.xml",lm()),
this.slideLayouts.forEach((n,o)=>{c.file(`ppt/slideLayouts/slideLayout${o+1}.xml`,Jg(n)),c.file(`ppt/slideLayouts/_rels/slideLayout${o+1}.xml.rels`,jg(o+1,this.
slideLayouts))}),this.slides.forEach((n,o)=>{c.file(`ppt/slides/slide${o+1}.xml`,Vg(n)),c.file(`ppt/slides/_rels/slide${o+1}.xml.rels`,$g(this.slides,this.slideLayouts,
o+1)),c.file(`ppt/notesSlides/notesSlide${o+1}.xml`,Zg(n)),c.file(`ppt/notesSlides/_rels/notesSlide${o+1}.xml.rels`,em(o+1))}),c.file("ppt/slideMasters/slideMas\
ter1.xml",Kg(this.masterSlide,this.slideLayouts)),c.file("ppt/slideMasters/_rels/slideMaster1.xml.rels",tm(this.masterSlide,this.slideLayouts)),c.file("ppt/note\
sMasters/notesMaster1.xml",Yg()),c.file("ppt/notesMasters/_rels/notesMaster1.xml.rels",am()),this.slideLayouts.forEach(n=>{this.createChartMediaRels(n,c,l)}),this.
slides.forEach(n=>{this.createChartMediaRels(n,c,l)}),this.createChartMediaRels(this.masterSlide,c,l),yield Promise.all(l).then(()=>Be(this,void 0,void 0,function*(){
return s.outputType==="STREAM"?yield c.generateAsync({type:"nodebuffer",compression:s.compression?"DEFLATE":"STORE"}):s.outputType?yield c.generateAsync({type:s.
outputType}):yield c.generateAsync({type:"blob",compression:s.compression?"DEFLATE":"STORE"})}))}))});let t={name:"screen4x3",width:9144e3,height:6858e3},a={name:"\
screen16x9",width:9144e3,height:5143500},r={name:"screen16x10",width:9144e3,height:5715e3},i={name:"custom",width:12192e3,height:6858e3};this.LAYOUTS={LAYOUT_4x3:t,
LAYOUT_16x9:a,LAYOUT_16x10:r,LAYOUT_WIDE:i},this._author="PptxGenJS",this._company="PptxGenJS",this._revision="1",this._subject="PptxGenJS Presentation",this._title=
"PptxGenJS Presentation",this._presLayout={name:this.LAYOUTS[wa].name,_sizeW:this.LAYOUTS[wa].width,_sizeH:this.LAYOUTS[wa].height,width:this.LAYOUTS[wa].width,
height:this.LAYOUTS[wa].height},this._rtlMode=!1,this._slideLayouts=[{_margin:wr,_name:Po,_presLayout:this._presLayout,_rels:[],_relsChart:[],_relsMedia:[],_slide:null,
_slideNum:1e3,_slideNumberProps:null,_slideObjects:[]}],this._slides=[],this._sections=[],this._masterSlide={addChart:null,addImage:null,addMedia:null,addNotes:null,
addShape:null,addTable:null,addText:null,_name:null,_presLayout:this._presLayout,_rId:null,_rels:[],_relsChart:[],_relsMedia:[],_slideId:null,_slideLayout:null,
_slideNum:null,_slideNumberProps:null,_slideObjects:[]}}stream(t){return Be(this,void 0,void 0,function*(){return yield this.exportPresentation({compression:t?.
compression,outputType:"STREAM"})})}write(t){return Be(this,void 0,void 0,function*(){let a=typeof t=="object"&&t?.outputType?t.outputType:t||null,r=typeof t=="\
object"&&t?.compression?t.compression:!1;return yield this.exportPresentation({compression:r,outputType:a})})}writeFile(t){return Be(this,void 0,void 0,function*(){
var a,r;let i=typeof process<"u"&&!!(!((a=process.versions)===null||a===void 0)&&a.node)&&((r=process.release)===null||r===void 0?void 0:r.name)==="node";typeof t==
"string"&&(console.warn("[WARNING] writeFile(string) is deprecated - pass { fileName } instead."),t={fileName:t});let{fileName:s="Presentation.pptx",compression:l=!1}=t,
A=s.toLowerCase().endsWith(".pptx")?s:`${s}.pptx`,c=i?"nodebuffer":null,n=yield this.exportPresentation({compression:l,outputType:c});if(i){let{promises:o}=yield import("node:fs"),
{writeFile:f}=o;return yield f(A,n),A}return yield this.writeFileToBrowser(A,n),A})}addSection(t){t?t.title||console.warn("addSection requires a title"):console.
warn("addSection requires an argument");let a={_type:"user",_slides:[],title:t.title};t.order?this.sections.splice(t.order,0,a):this._sections.push(a)}addSlide(t){
let a=typeof t=="string"?t:t?.masterName?t.masterName:"",r={_name:this.LAYOUTS[wa].name,_presLayout:this.presLayout,_rels:[],_relsChart:[],_relsMedia:[],_slideNum:this.
slides.length+1};if(a){let s=this.slideLayouts.filter(l=>l._name===a)[0];s&&(r=s)}let i=new Go({addSlide:this.addNewSlide,getSlide:this.getSlide,presLayout:this.
presLayout,setSlideNum:this.setSlideNumber,slideId:this.slides.length+256,slideRId:this.slides.length+2,slideNumber:this.slides.length+1,slideLayout:r});if(this.
_slides.push(i),t?.sectionTitle){let s=this.sections.filter(l=>l.title===t.sectionTitle)[0];s?s._slides.push(i):console.warn(`addSlide: unable to find section w\
ith title: "${t.sectionTitle}"`)}else if(this.sections&&this.sections.length>0&&!t?.sectionTitle){let s=this._sections[this.sections.length-1];s._type==="defaul\
t"?s._slides.push(i):this._sections.push({title:`Default-${this.sections.filter(l=>l._type==="default").length+1}`,_type:"default",_slides:[i]})}return i}defineLayout(t){
t?t.name?t.width?t.height?typeof t.height!="number"?console.warn("defineLayout `height` should be a number (inches)"):typeof t.width!="number"&&console.warn("de\
fineLayout `width` should be a number (inches)"):console.warn("defineLayout requires `height`"):console.warn("defineLayout requires `width`"):console.warn("defi\
neLayout requires `name`"):console.warn("defineLayout requires `{name, width, height}`"),this.LAYOUTS[t.name]={name:t.name,_sizeW:Math.round(Number(t.width)*k),
_sizeH:Math.round(Number(t.height)*k),width:Math.round(Number(t.width)*k),height:Math.round(Number(t.height)*k)}}defineSlideMaster(t){let a=JSON.parse(JSON.stringify(
t));if(!a.title)throw new Error("defineSlideMaster() object argument requires a `title` value. (https://gitbrent.github.io/PptxGenJS/docs/masters.html)");let r={
_margin:a.margin||wr,_name:a.title,_presLayout:this.presLayout,_rels:[],_relsChart:[],_relsMedia:[],_slide:null,_slideNum:1e3+this.slideLayouts.length+1,_slideNumberProps:a.
slideNumber||null,_slideObjects:[],background:a.background||null,bkgd:a.bkgd||null};Sg(a,r),this.slideLayouts.push(r),(a.background||a.bkgd)&&Of(a.background,r),
r._slideNumberProps&&!this.masterSlide._slideNumberProps&&(this.masterSlide._slideNumberProps=r._slideNumberProps)}tableToSlides(t,a={}){Fg(this,t,a,a?.masterSlideName?
this.slideLayouts.filter(r=>r._name===a.masterSlideName)[0]:null)}};var Fd=Sr(Fo(),1);var cm=/[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/g,Wf=new Set([11,12]),fm=e=>`U+${e.toString(16).toUpperCase().padStart(4,"0")}`;function dm(e){let t=new Map;
return{text:e.replace(cm,r=>{let i=r.charCodeAt(0);return t.set(i,(t.get(i)??0)+1),Wf.has(i)?" ":""}),counts:t}}function hm(e){return[...e].sort((t,a)=>t[0]-a[0]).
map(([t,a])=>`${fm(t)} x${a} (${Wf.has(t)?"now a blank":"dropped"})`).join(", ")}function um(e,t,a){let{text:r,counts:i}=dm(a);return i.size&&console.warn(`warn\
ing: ${e}: ${t}: took out characters that XML does not allow: ${hm(i)}`),r}function Gf(e,t){let a=e.prototype.file;e.prototype.file=function(r,i,s){let l=[...arguments];
return typeof r=="string"&&typeof i=="string"&&/\.(xml|rels)$/i.test(r)&&!(s&&(s.base64||s.binary))&&(l[1]=um(t,(this.root??"")+r,i)),a.apply(this,l)}}var Bd={};zd(Bd,{MAX_PACKAGE_BYTES:()=>us,MAX_PART_BYTES:()=>Br,MAX_XML_BYTES:()=>hs,UnreadablePackage:()=>Ne,readPackage:()=>bv,relsOf:()=>wv,resolveTarget:()=>Cv,
scanXml:()=>Ld,sourceOf:()=>Dd});var _d=Sr($a(),1);import{createInflateRaw as mv,inflateRawSync as vv}from"node:zlib";var yd=Sr(xd(),1),fv=257,dv="Excessive depth in document: 256 use XML_PARSE_HUGE option",Je=class extends Error{},hv=/[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/,
uv=e=>`U+${e.toString(16).toUpperCase().padStart(4,"0")}`,pv=e=>e===9||e===10||e===13||e>=32&&e<=55295||e>=57344&&e<=65533||e>=65536&&e<=1114111,gv=(e,t)=>{let a=1;
for(let r=e.indexOf(`
`);r>=0&&r<t;r=e.indexOf(`
`,r+1))a++;return a};function bd(e){let t=e[0]===255&&e[1]===254?"utf-16le":e[0]===254&&e[1]===255?"utf-16be":null,a;try{a=new TextDecoder(t??"utf-8",{fatal:!0,
ignoreBOM:!0}).decode(e)}catch{throw new Je(`the text is not ${t?"UTF-16":"UTF-8"}`)}let r=a.charCodeAt(0)===65279?1:0,i=/^<\?xml[\x20\t\r\n][^>]*?\bencoding[\x20\t\r\n]*=[\x20\t\r\n]*(["'])([^"'>]*)\1/.
exec(a.slice(r,r+200));if(i){let s=i[2].toLowerCase(),l=s==="us-ascii"||s==="ascii";if(!(t?/^utf-?(8|16(le|be)?)$/.test(s):s==="utf-8"||s==="utf8"||l&&!/[^\x00-\x7f]/.
test(a))){let c=l?"but holds other characters":/^utf-?16/.test(s)?"but its bytes are UTF-8":"but a package part must be UTF-8 or UTF-16";throw new Je(`line 1: t\
he declaration names the encoding ${i[2]}, ${c}`)}}return a.slice(r)}function wd(e,{onStart:t=()=>{},onEnd:a=()=>{},onText:r=null}={}){if(e.charCodeAt(0)===65279)
throw new Je("line 1: text data outside of root node");let i=hv.exec(e);if(i)throw new Je(`line ${gv(e,i.index)}: a character that XML does not allow (${uv(i[0].
charCodeAt(0))})`);let s=new yd.SaxesParser({xmlns:!0,position:!0,defaultXMLVersion:"1.0",forceXMLVersion:!0}),l=n=>{throw new Je(`line ${s.line}: ${n}`)},A=[],
c=null;s.on("doctype",()=>l("document type declarations are not allowed in a package part")),s.on("opentagstart",()=>{A.length>=fv&&l(dv),c={start:e.lastIndexOf(
"<",s.position-1)}}),s.on("opentag",n=>{let o=Object.create(null);for(let h in n.attributes)o[h]=n.attributes[h].value;let f=c;f.innerStart=f.innerEnd=f.end=s.position;
let d=h=>{let u=h.indexOf(":");return s.resolve(u>0?h.slice(0,u):"")||void 0};t(n.name,o,A.length,d,f),A.push(f)}),s.on("closetag",n=>{let o=A.pop();o.end=s.position,
n.isSelfClosing||(o.innerEnd=e.lastIndexOf("<",s.position-1)),a(n.name,o)}),r&&(s.on("text",r),s.on("cdata",r)),s.on("error",n=>{let o=n.message.replace(/^\d+:\d+: /,
""),f=/^unbound namespace prefix: "(.*)"\.$/.exec(o)?.[1],d=s.tag;if(f!==void 0&&d){let h=[...Object.keys(d.attributes),...(s.attribList??[]).map(p=>p.name)],u=d.
prefix===f?null:h.find(p=>p.startsWith(`${f}:`));l(`the prefix ${f} of ${u?`${u} on <${d.name}>`:`<${d.name}>`} is not declared`)}if(o==="malformed character en\
tity."){let h=e.slice(e.lastIndexOf("&",s.position-1),s.position),u=/^&#(x[0-9a-fA-F]+|[0-9]+);$/.exec(h);u&&!pv(u[1][0]==="x"?parseInt(u[1].slice(1),16):parseInt(
u[1],10))&&l(`${h} refers to a character that XML does not allow`)}s.entity&&l("a '&' that starts no entity"),l(o.replace(/\.$/,""))}),s.write(e).close()}var Vt=1024*1024,Br=200*Vt,hs=400*Vt,us=1024*Vt,Ne=class extends Error{};function Ld(e,t=()=>{},a=()=>{},r=null){try{return wd(e,{onStart:t,onEnd:i=>a(i),onText:r}),
null}catch(i){if(i instanceof Je)return i.message;throw i}}async function Cd(e,t,a){let r=t.uncompressedSize,i=t.compression?.magic==="\0\0"?"stored":"deflated",
s=t.compressedContent,l=[],A=0,c=0,n=o=>{if(A+=o.length,A>r)throw new Ne(`${e} expands past the ${r} bytes its ZIP directory gives`);c=(0,_d.default)(o,c),a&&l.
push(o)};if(i==="stored")n(s);else if(a){let o;try{o=vv(s,{maxOutputLength:Math.max(1,r)})}catch(f){throw f.code==="ERR_BUFFER_TOO_LARGE"?new Ne(`${e} expands p\
ast the ${r} bytes its ZIP directory gives`):new Ne(`${e}: damaged compressed data (${f.message})`)}n(o)}else await new Promise((o,f)=>{let d=mv();d.on("data",h=>{
try{n(h)}catch(u){d.destroy(),f(u)}}),d.on("error",h=>f(new Ne(`${e}: damaged compressed data (${h.message})`))),d.on("end",o),d.end(s)});if(c>>>0!==t.crc32>>>0)
throw new Ne(`${e} fails its CRC-32 check: the data is damaged`);return a?Buffer.concat(l.map(o=>Buffer.from(o.buffer,o.byteOffset,o.length)),A):null}var xv=/\.(xml|rels)$/i,
yv=/^(application|text)\/([\w.+-]+\+)?xml$/i;async function bv(e,t){let a=Object.keys(e.files).filter(g=>!e.files[g].dir),r=new Set(a),i=g=>{let m=e.file(g)._data,
v=m?.uncompressedSize;if(!m?.compressedContent||!Number.isSafeInteger(v)||v<0)throw new Ne(`${g} cannot be read from the ZIP package`);return m},s=0;for(let g of a)
if(s+=i(g).uncompressedSize,s>us)throw new Ne(`the parts expand to more than ${us/Vt} MB together`);let l={},A=async g=>{try{l[g]=bd(await Cd(g,i(g),!0))}catch(m){
if(!(m instanceof Je))throw m;t.push(`${g}: not well-formed XML, ${m.message}`)}},c="[Content_Types].xml",n=new Map,o=new Map,f=g=>i(g).uncompressedSize;if(!r.has(
c))t.push(`${c} is missing`);else{if(f(c)>Br)throw new Ne(`${c} expands to more than ${Br/Vt} MB`);if(await A(c),l[c]!==void 0){let g=Ld(l[c],(m,v)=>{m==="Defau\
lt"&&v.Extension&&n.set(v.Extension.toLowerCase(),v.ContentType),m==="Override"&&v.PartName&&o.set(v.PartName.replace(/^\//,""),v.ContentType)});g&&t.push(`${c}\
: not well-formed XML, ${g}`)}}let d=g=>(/\.([^./]*)$/.exec(g)?.[1]??"").toLowerCase(),h=g=>o.has(g)?o.get(g):n.get(d(g));for(let g of a)g!==c&&!o.has(g)&&!n.has(
d(g))&&t.push(`${g}: no content type declared for this part`);let u=g=>g!==c&&(xv.test(g)||yv.test(h(g)??"")),p=0;for(let g of a.filter(u)){let m=f(g);if(m>Br)throw new Ne(
`${g} expands to more than ${Br/Vt} MB`);if(p+=m,p>hs)throw new Ne(`the XML parts expand to more than ${hs/Vt} MB together`)}for(let g of a)u(g)?await A(g):g!==
c&&await Cd(g,i(g),!1);return{names:a,has:r,xml:l,contentTypeOf:h,overrides:o}}var Dd=e=>e.replace(/(^|\/)_rels\/([^/]*)\.rels$/,"$1$2"),wv=e=>e.replace(/([^/]*)$/,
"_rels/$1.rels");function Cv(e,t){let a=t.startsWith("/")?t.slice(1):Dd(e).replace(/[^/]*$/,"")+t;try{a=decodeURIComponent(a)}catch{}let r=[];for(let i of a.split(
"/"))i===".."?r.pop():i!=="."&&i!==""&&r.push(i);return r.join("/")}Gf(Fd.default,"pptx engine");var _v=/^https?:\/\//i;function Lv(e){let t=new Set;for(let a of[...e.slides,...e.slideLayouts,e.masterSlide])for(let r of a?._relsMedia??
[])r.type!=="online"&&!r.data&&typeof r.path=="string"&&_v.test(r.path)&&t.add(r.path);if(t.size)throw new Error(`remote image URLs are not fetched: ${[...t].join(
", ")}; download the file first and pass its local path as "path", or its bytes as "data" ("image/png;base64,...")`)}var Dv=e=>e.replace(/&/g,"&amp;").replace(/</g,
"&lt;").replace(/>/g,"&gt;").replace(/"/g,"&quot;").replace(/'/g,"&apos;"),Bv=/FontFace$/i;function Fv(e){let t=[],a=(s,l)=>{let A=s[l];typeof A=="string"&&(t.push(
[s,l,A]),s[l]=Dv(A))};a(e,"_company"),a(e,"_revision");let r=new Set,i=[e._theme,e.masterSlide,...e.slides,...e.slideLayouts];for(;i.length;){let s=i.pop();if(!(!s||
typeof s!="object"||r.has(s)||ArrayBuffer.isView(s))){r.add(s);for(let l of Object.keys(s))l==="_presLayout"||l==="_setSlideNum"||(Bv.test(l)?a(s,l):s[l]&&typeof s[l]==
"object"&&i.push(s[l]))}}return()=>{for(let[s,l,A]of t.reverse())s[l]=A}}var ps=class extends Bi{constructor(...t){super(...t);let a=this.exportPresentation;this.
exportPresentation=async r=>{Lv(this);let i=Fv(this);try{return await a(r)}finally{i()}}}};var ay=ps;var export_JSZip=Fd.default;export{export_JSZip as JSZip,Bd as PackageReader,ps as PptxGenJS,ay as default};
